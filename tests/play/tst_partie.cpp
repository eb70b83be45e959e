#include "support/Banc.h"
#include "support/PartieAide.h"

using namespace PartieAide;

// Whole games through the windows: from the home screen to a win for one
// player, and a two-player game whose turn passes after a wrong answer.
class TestPartie : public QObject {
    Q_OBJECT
private slots:
    void unJoueurJusquALaVictoire();
    void deuxJoueursLeTourPasse();
};

namespace {

const QString S = QStringLiteral("\r\n");

QString messageTriangle(const QString& nom, const QString& triangle)
{
    return S + "          Bravo " + nom + " ! " + S + S + "Vous avez répondu juste à une question de quartier      " +
           S + "général." + S + S + "Le triangle " + triangle + " est placé dans votre      " + S + "camembert." + S + S;
}

QString texteJuste() { return S + "Vous avez répondu" + S + "correctement à" + S + "la question." + S + "Relancez" + S + "le dé."; }

// The wedges shown in the side's holder, by category letter.
QString trianglesVus(const FrmCJeu& p, int camp)
{
    QString vus;
    for (char l : QByteArray("BRJMVO"))
        if (visible(p, QStringLiteral("ImgCam%1%2").arg(QLatin1Char(l)).arg(camp)))
            vus += QLatin1Char(l);
    return vus;
}

} // namespace

void TestPartie::unJoueurJusquALaVictoire()
{
    Banc banc;
    preparer(banc);
    FrmCJeu& p = jouer(banc, 1);
    EtatPartage& E = banc.E();
    int finsDePartie = 0;
    p.surOuvertureEcranFin = [&] { ++finsDePartie; };
    QCOMPARE(Banc::texte(p, "LblJ1"), QStringLiteral("Ana"));

    // To headquarters 6 (pink): its wedge, with the message and, a second later, the picture.
    depuisFourche(banc, 6, 0, 1);
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("6"));
    QCOMPARE(E.TypeCase, QStringLiteral("CasQ"));
    attendreQuestion(banc);
    QVERIFY(!p.Enabled());
    QCOMPARE(Banc::texte(question(banc), "LblType"), QStringLiteral("Divertissements"));
    QVERIFY(question(banc).TimCligno.enMarche()); // the wedge notice blinks
    banc.d.messages->prevoir(ServiceMessages::OK, messageTriangle("Ana", "rose ( Divertissements )"));
    repondre(banc, true);
    QCOMPARE(banc.d.messages->boites().last().style, 64);
    QCOMPARE(banc.d.messages->boites().last().titre, E.TitreProgramme);
    QCOMPARE(E.Triangles1, (std::array<std::uint8_t, 6>{0, 1, 0, 0, 0, 0}));
    QCOMPARE(E.NbTriangles1, 1);
    QCOMPARE(int(p.CodeTriangle), 12);
    QCOMPARE(trianglesVus(p, 1), QString());
    banc.horloge->advance(1000);
    QCOMPARE(trianglesVus(p, 1), QStringLiteral("R"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Ana"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), texteJuste());
    QCOMPARE(Banc::texte(p, "LblQuesR1"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblQues1"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblScor1"), QStringLiteral("100"));
    QCOMPARE(Banc::texte(p, "LblScor2"), QStringLiteral("0"));
    QVERIFY(p.Enabled());
    QVERIFY(actif(p, "CmdLance"));
    QVERIFY(actif(p, "CmdEnregistre"));
    QCOMPARE(p.PartieModifiee, 1);

    // Back to the centre: the player chooses the category (blue), a right answer wins its wedge.
    depuisFourche(banc, 6, 6, 5);
    QCOMPARE(E.TypeCase, QStringLiteral("CasC"));
    choisirCategorie(banc, "ImgBle");
    attendreQuestion(banc);
    QCOMPARE(Banc::texte(question(banc), "LblType"), QStringLiteral("Géographie"));
    QVERIFY(Banc::texte(question(banc), "LblQue").contains(QStringLiteral("QueB n°1,")));
    banc.d.messages->prevoir(ServiceMessages::OK, messageTriangle("Ana", "bleu ( Géographie )"));
    repondre(banc, true);

    // Headquarters 13 (yellow), the centre for brown, headquarters 25 (orange).
    depuisFourche(banc, 6, 0, 18);
    banc.d.messages->prevoir(ServiceMessages::OK, messageTriangle("Ana", "jaune ( Histoire )"));
    repondre(banc, true);
    depuisFourche(banc, 6, 13, 14);
    choisirCategorie(banc, "ImgMar");
    banc.d.messages->prevoir(ServiceMessages::OK, messageTriangle("Ana", "marron ( Art et littérature )"));
    repondre(banc, true);
    depuisFourche(banc, 6, 0, 30);
    banc.d.messages->prevoir(ServiceMessages::OK, messageTriangle("Ana", "orange ( Sports et Loisirs  )"));
    repondre(banc, true);

    // The sixth wedge, won on the centre: the player is sent back to the centre.
    depuisFourche(banc, 6, 25, 26);
    choisirCategorie(banc, "ImgVer");
    banc.d.messages->prevoir(
        ServiceMessages::OK,
        S + "          Bravo Ana ! " + S + S + "Vous avez obtenu les six  triangles des différents      " + S +
            "quartiers  généraux.  Pour essayer  de gagner la" + S +
            "partie, et aussitôt que le dé le permettra, dirigez-" + S +
            "vous  vers  la  case  centrale  du  plateau de jeu." + S + S);
    repondre(banc, true);
    QCOMPARE(E.NbTriangles1, 6);
    QCOMPARE(p.PartieTerminee, 0);
    banc.horloge->advance(1000);
    QCOMPARE(trianglesVus(p, 1), QStringLiteral("BRJMVO"));

    // An ordinary square, answered wrong: the same player rolls again.
    depuisFourche(banc, 1, 0, 1);
    QCOMPARE(E.TypeCase, QStringLiteral("CasN"));
    attendreQuestion(banc);
    QVERIFY(!question(banc).TimCligno.enMarche());
    repondre(banc, false);
    QCOMPARE(Banc::texte(p, "LblInfo2"), S + S + "Relancez" + S + "le dé.");
    QCOMPARE(int(E.JoueurQuiJoue), 0);
    QCOMPARE(Banc::texte(p, "LblQuesF1"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblScor1"), QStringLiteral("86")); // 6 of 7: 85.7

    // The final question on the centre: announced, then chosen, then won.
    horsFourche(banc, 1, "ImgB2");
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("0"));
    FrmQuestC& choix = banc.prog->frmQuestC();
    banc.horloge->runUntil([&] { return choix.Charge() && choix.Visible(); }, 5000);
    QCOMPARE(Banc::texte(choix, "Lbl(0)"), QString());
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Attention ! Ana.") + S + S +
                                                      "La  question finale  va vous être posée. Si            " + S +
                                                      "vous y répondez vous avez gagné la partie.");
    banc.horloge->advance(500);
    QCOMPARE(Banc::texte(choix, "Lbl(0)"),
             "Choisissez la catégorie de la question" + S + "à laquelle vous allez devoir répondre.");
    choisirCategorie(banc, "ImgJau");
    attendreQuestion(banc);
    QVERIFY(!question(banc).TimCligno.enMarche()); // six wedges: nothing more to win
    const int boites = banc.d.messages->boites().size();
    repondre(banc, true);
    QCOMPARE(banc.d.messages->boites().size(), boites); // a win shows no message
    QCOMPARE(p.PartieTerminee, 1);
    QVERIFY(!p.Enabled());
    QVERIFY(!actif(p, "CmdLance"));
    QCOMPARE(finsDePartie, 0);
    banc.horloge->advance(999);
    QCOMPARE(finsDePartie, 0);
    banc.horloge->advance(1);
    QCOMPARE(finsDePartie, 1);

    // Eight questions, one wrong: 87.5 rounds to the even 88.
    QCOMPARE(Banc::texte(p, "LblQues1"), QStringLiteral("8"));
    QCOMPARE(Banc::texte(p, "LblQuesR1"), QStringLiteral("7"));
    QCOMPARE(Banc::texte(p, "LblScor1"), QStringLiteral("88"));
    // Each question of a category in bank order.
    QCOMPARE(E.PositionsQuestions[2], (std::array<std::int16_t, 6>{2, 2, 4, 2, 2, 2}));
    QVERIFY(sons(banc).contains(QStringLiteral("WSon08.wav")));
    QVERIFY(banc.messagesEnOrdre());
}

void TestPartie::deuxJoueursLeTourPasse()
{
    Banc banc;
    preparer(banc);
    banc.d.hasard->prevoir(0.2); // Bo, red, begins
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Après tirage aléatoire"));
    FrmCJeu& p = jouer(banc, 2);
    EtatPartage& E = banc.E();
    QCOMPARE(int(E.JoueurQuiJoue), 1);
    QVERIFY(visible(p, "Img1Ora"));
    QVERIFY(!visible(p, "Img2Ora"));

    // Bo answers right on a coloured square and plays on...
    depuisFourche(banc, 2, 0, 1);
    QCOMPARE(E.TypeCase, QStringLiteral("CasN"));
    repondre(banc, true);
    QCOMPARE(int(E.JoueurQuiJoue), 1);
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Bo"));
    QVERIFY(visible(p, "Img1Ora"));
    // ...then wrong: the turn passes to Cyd and the marker follows.
    horsFourche(banc, 1, "ImgH2");
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("3"));
    repondre(banc, false);
    QCOMPARE(int(E.JoueurQuiJoue), 2);
    QCOMPARE(Banc::texte(p, "LblJquiJ"), QStringLiteral("2"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Cyd"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), S + "C'est à votre tour" + S + "de lancer le dé.");
    QVERIFY(!visible(p, "Img1Ora"));
    QVERIFY(visible(p, "Img2Ora"));
    QCOMPARE(Banc::texte(p, "LblQues1"), QStringLiteral("2"));
    QCOMPARE(Banc::texte(p, "LblScor1"), QStringLiteral("50"));
    QCOMPARE(Banc::texte(p, "LblScor2"), QStringLiteral("0"));

    // Cyd's blue token leaves the centre and lands on headquarters 61; the
    // question window keeps clear of it, the notice concerns Cyd's wedges.
    E.Triangles1[4] = 1; // red's wedges never count for blue
    depuisFourche(banc, 6, 0, 66);
    QCOMPARE(Banc::texte(p, "LblPos2"), QStringLiteral("61"));
    attendreQuestion(banc);
    QVERIFY(question(banc).TimCligno.enMarche());
    QCOMPARE(question(banc).Top(), p.Top() + (p.Height() - question(banc).Height()) / 2 + 2200);
    banc.d.messages->prevoir(ServiceMessages::OK, messageTriangle("Cyd", "vert ( Sciences et Nature )"));
    repondre(banc, true);
    QCOMPARE(E.Triangles2, (std::array<std::uint8_t, 6>{0, 0, 0, 0, 1, 0}));
    QCOMPARE(int(p.CodeTriangle), 25);
    banc.horloge->advance(1000);
    QCOMPARE(trianglesVus(p, 2), QStringLiteral("V"));
    QCOMPARE(trianglesVus(p, 1), QString());
    QCOMPARE(int(E.JoueurQuiJoue), 2);
    QCOMPARE(Banc::texte(p, "LblScor2"), QStringLiteral("100"));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestPartie)
#include "tst_partie.moc"
