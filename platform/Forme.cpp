#include "platform/Forme.h"
#include "platform/Garde.h"
#include "platform/Palette.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int HauteurTitrePx = 26;

// Where a drag may take one side of a window: inside the frame when the
// window fits, covering the frame when it is larger; a window that a
// placement left further out may stay there, never go further.
float borner(float v, float actuelle, float taille, float place)
{
    const float a = std::min(0.0f, place - taille), b = std::max(0.0f, place - taille);
    return std::clamp(v, std::min(a, actuelle), std::max(b, actuelle));
}

// The outer widget of a window: hands the window manager's requests to its Forme.
class FenetreForme : public QWidget {
public:
    FenetreForme(Forme& forme, QWidget* parent) : QWidget(parent), forme_(forme) {}
    Forme& forme() const { return forme_; }

protected:
    // Keys and mouse on the window itself reach its Form_ handlers here.
    bool event(QEvent* e) override
    {
        // Sent before Qt gives the focus to the window's focus control, or
        // to the first of its chain when it has none.
        if (e->type() == QEvent::WindowActivate && isWindow())
            Forme::rendreClavier(this);
        bool traite = true;
        Garde::executerAvec([&] { return forme_.codePlace(gestionnaire(e->type())); },
                            [&] { traite = QWidget::event(e); });
        return traite;
    }
    static QString gestionnaire(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress: return QStringLiteral("Form_KeyDown");
        case QEvent::KeyRelease: return QStringLiteral("Form_KeyUp");
        case QEvent::MouseButtonPress: return QStringLiteral("Form_MouseDown");
        case QEvent::MouseButtonRelease: return QStringLiteral("Form_MouseUp");
        case QEvent::MouseMove: return QStringLiteral("Form_MouseMove");
        case QEvent::Close: return QStringLiteral("Form_QueryUnload");
        default: return QStringLiteral("Form_Event");
        }
    }

    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        forme_.fermetureDemandee();
    }
    void moveEvent(QMoveEvent*) override
    {
        if (isWindow() && isVisible())
            forme_.geometrieChangeeParUtilisateur(geometry());
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (isWindow() && isVisible())
            forme_.geometrieChangeeParUtilisateur(geometry());
        forme_.redimensionnee();
    }

private:
    Forme& forme_;
};

// The caption bar of a child window: the caption, and a handle to drag the
// window inside the frame.
class BarreTitre : public QWidget {
public:
    BarreTitre(Forme& forme, QWidget* parent) : QWidget(parent), forme_(forme)
    {
        setObjectName(QStringLiteral("BarreTitre"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient degrade(0, 0, 0, height());
        degrade.setColorAt(0, Palette::titreHaut());
        degrade.setColorAt(1, Palette::titreBas());
        p.fillRect(rect(), degrade);
        p.setPen(Palette::titreTexte());
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, forme_.Caption());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        saisie_ = e->globalPosition().toPoint();
        glisse_ = forme_.Enabled();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!glisse_)
            return;
        const QPoint p = e->globalPosition().toPoint();
        const QPoint d = p - saisie_;
        saisie_ = p;
        forme_.glisserVers(forme_.Left() + Twips::depuisPixels(d.x()), forme_.Top() + Twips::depuisPixels(d.y()));
    }
    void mouseReleaseEvent(QMouseEvent*) override { glisse_ = false; }

private:
    Forme& forme_;
    QPoint saisie_;
    bool glisse_ = false;
};

} // namespace

MinuterieForme::MinuterieForme(Forme& forme, std::function<void()> tick, QString nom)
    : Minuterie(forme.horloge(), std::move(tick)), forme_(forme), nom_(std::move(nom))
{
    forme_.minuteries_.push_back(this);
}

bool MinuterieForme::tenue() const { return !libreSousBoite_ && forme_.tenue(); }

void MinuterieForme::executerTick(const std::function<void()>& tick)
{
    forme_.dansGestionnaire([&] { Minuterie::executerTick(tick); });
}

namespace {

// The handlers running now, innermost last; a box's or a wait's own event
// loop stacks the handlers it runs above the one that opened it.
struct Gestionnaire {
    Forme* forme;
    bool tient; // it opened a box: its window's timers wait for its return
};
std::vector<Gestionnaire>& pile()
{
    static std::vector<Gestionnaire> p;
    return p;
}

int& boitesOuvertesDuProgramme()
{
    static int n = 0;
    return n;
}

// The handlers that a player's click, key or close request runs.
bool estEntree(const QString& gestionnaire)
{
    static const char* const suffixes[] = {"_Click", "_DblClick", "_MouseDown", "_MouseUp", "_KeyDown", "_KeyPress",
                                           "_KeyUp"};
    for (const char* s : suffixes)
        if (gestionnaire.endsWith(QLatin1String(s)))
            return true;
    return gestionnaire == QLatin1String("Form_QueryUnload");
}

} // namespace

void Forme::dansGestionnaire(const std::function<void()>& corps)
{
    pile().push_back({this, false});
    const std::size_t niveau = pile().size();
    struct Sortie {
        Forme* forme;
        std::size_t niveau;
        ~Sortie()
        {
            bool tient = false;
            while (pile().size() >= niveau) {
                tient = tient || (pile().size() == niveau && pile().back().tient);
                pile().pop_back();
            }
            if (tient && --forme->tenues_ == 0)
                forme->finDeTenue();
        }
    } sortie{this, niveau};
    corps();
}

void Forme::arreterMinuteries()
{
    for (MinuterieForme* m : minuteries_)
        m->reinitialiser();
}

void Forme::finDeTenue()
{
    if (dechargementDiffere_) {
        dechargementDiffere_ = false;
        Unload();
    }
    relacherMinuteries();
}

void Forme::relacherMinuteries()
{
    for (MinuterieForme* m : minuteries_)
        m->relacher();
}

Forme* Forme::enCours() { return pile().empty() ? nullptr : pile().back().forme; }

int Forme::boitesOuvertes() { return boitesOuvertesDuProgramme(); }

Forme::BoiteOuverte::BoiteOuverte()
{
    ++boitesOuvertesDuProgramme();
    fenetreActive_ = QApplication::activeWindow();
    if (fenetreActive_) {
        focus_ = fenetreActive_->focusWidget();
        fenetreFocus_ = focus_ ? de(focus_) : nullptr;
    }
    if (pile().empty())
        return;
    Gestionnaire& g = pile().back();
    forme_ = g.forme;
    if (!g.tient) {
        g.tient = true;
        ++forme_->tenues_;
    }
    ++forme_->boites_;
}

Forme::BoiteOuverte::~BoiteOuverte()
{
    --boitesOuvertesDuProgramme();
    if (forme_)
        --forme_->boites_;
    if (fenetreActive_)
        apresBoite(fenetreActive_, focus_, fenetreFocus_);
}

int MinuterieForme::codePlace() const
{
    return nom_.isEmpty() ? 0 : forme_.codePlace(nom_ + QStringLiteral("_Timer"));
}

void Forme::codesPlace(std::initializer_list<std::pair<QString, int>> codes)
{
    for (const auto& [gestionnaire, code] : codes)
        codes_[gestionnaire] = code;
}

int Forme::codePlace(const QString& gestionnaire) const
{
    const auto it = codes_.find(gestionnaire);
    return it == codes_.end() ? 0 : it->second;
}

void Forme::executer(const QString& gestionnaire, const std::function<void()>& corps)
{
    // A box or dialog is modal for the whole program, as a real one is: no
    // window takes a click or a key while it is open.
    if (boitesOuvertes() > 0 && estEntree(gestionnaire))
        return;
    dansGestionnaire([&] { Garde::executerAvec([&] { return codePlace(gestionnaire); }, corps); });
}

Forme* Forme::de(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<const FenetreForme*>(w))
            return &f->forme();
    return nullptr;
}

MinuterieForme::~MinuterieForme()
{
    auto& v = forme_.minuteries_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Forme::Forme(Horloge& horloge, Forme* cadre, QString nom)
    : horloge_(horloge), cadre_(cadre), nom_(std::move(nom))
{
    if (cadre_)
        cadre_->filles_.push_back(this);
}

Forme::~Forme()
{
    if (cadre_) {
        auto& v = cadre_->filles_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    for (Forme* f : filles_)
        f->cadre_ = nullptr;
    if (fenetre_)
        delete fenetre_.data();
}

void Forme::Load()
{
    if (charge_)
        return;
    QWidget* parent = nullptr;
    if (cadre_) {
        cadre_->Load();
        parent = cadre_->client();
    }
    auto* f = new FenetreForme(*this, parent);
    f->setObjectName(nom_);
    f->setAttribute(Qt::WA_StyledBackground, true);
    f->setAutoFillBackground(true);
    f->hide();
    fenetre_ = f;
    client_ = f;
    barreTitre_ = nullptr;
    charge_ = true;
    visible_ = false;
    enabled_ = true;
    focusRetenu_ = nullptr;
    pointeur_ = PointeurDefaut;
    caption_.clear();
    fond_ = QColor();
    bordure_ = Bordure::Aucune;
    dessus_ = false;
    for (MinuterieForme* m : minuteries_)
        m->reinitialiser();
    appliquerGeometrie();
    abandonne_ = false;
    bool construite = false, chargee = false;
    executer(QStringLiteral("Form_Load"), [&] {
        creerControles();
        construite = true;
        Form_Load();
        chargee = true;
    });
    if (chargee || !charge_)
        return;
    // The failure is reported. A window whose controls could not all be
    // built cannot be used: it is dropped, without an unload of its own. A
    // load that stopped half way shows what it could, so that the window's
    // own way out, which hands back the window beneath, stays in reach.
    if (construite) {
        Show();
    } else {
        detruire();
        abandonne_ = true;
    }
}

void Forme::Unload()
{
    if (!charge_ || enDechargement_)
        return;
    // Asked from under a box of this window (a timer of another window):
    // the handler that opened the box still has to finish with its
    // controls. The window goes as soon as that handler has returned.
    if (sousBoite()) {
        dechargementDiffere_ = true;
        return;
    }
    enDechargement_ = true;
    int cancel = 0;
    executer(QStringLiteral("Form_Unload"), [&] { Form_Unload(cancel); });
    enDechargement_ = false;
    if (cancel)
        return;
    detruire();
}

void Forme::detruire()
{
    dechargementDiffere_ = false;
    arreterMinuteries();
    charge_ = false;
    visible_ = false;
    focusRetenu_ = nullptr;
    if (fenetre_) {
        cacherFenetre();
        // The handler that unloads may be running inside one of these
        // controls: destroy them once it has returned.
        fenetre_->deleteLater();
    }
    fenetre_ = nullptr;
    client_ = nullptr;
    barreTitre_ = nullptr;
    // The next load starts from the design's fixed size.
    redimensionnable_ = false;
}

void Forme::Show()
{
    Load();
    if (!charge_)
        return;
    setVisible(true);
    fenetre_->raise();
    // A window shown beside the player's own leaves the keyboard where it is.
    if (!cadre_ && !fenetre_->testAttribute(Qt::WA_ShowWithoutActivating))
        fenetre_->activateWindow();
}

bool Forme::Visible() const { return charge_ && visible_; }

void Forme::setVisible(bool visible)
{
    if (!charge_) {
        if (!visible)
            return;
        Load();
    }
    visible_ = visible;
    if (!visible) {
        cacherFenetre();
        return;
    }
    fenetre_->setVisible(true);
    if (cadre_) {
        fenetre_->raise();
        rendreClavier(fenetre_->window());
    }
}

void Forme::setEnabled(bool enabled)
{
    if (!enabled && enabled_ && fenetre_)
        retenirFocus();
    enabled_ = enabled;
    if (!fenetre_)
        return;
    fenetre_->setEnabled(enabled);
    if (enabled)
        rendreClavier(fenetre_->window());
}

void Forme::setCaption(const QString& caption)
{
    caption_ = caption;
    if (!fenetre_)
        return;
    if (!cadre_)
        fenetre_->setWindowTitle(caption);
    if (barreTitre_)
        barreTitre_->update();
}

void Forme::setBackColor(const QColor& couleur)
{
    fond_ = couleur;
    if (!fenetre_)
        return;
    QPalette pal = fenetre_->palette();
    pal.setColor(QPalette::Window, couleur);
    fenetre_->setPalette(pal);
    if (client_ != fenetre_) {
        client_->setAutoFillBackground(true);
        client_->setPalette(pal);
    }
}

void Forme::setMousePointer(int pointeur)
{
    pointeur_ = pointeur;
    if (!fenetre_)
        return;
    if (pointeur == PointeurSablier)
        fenetre_->setCursor(Qt::WaitCursor);
    else if (pointeur == PointeurFleche)
        fenetre_->setCursor(Qt::ArrowCursor);
    else
        fenetre_->unsetCursor();
}

void Forme::setBordure(Bordure bordure)
{
    bordure_ = bordure;
    if (fenetre_)
        appliquerBordure();
}

void Forme::appliquerBordure()
{
    if (!cadre_)
        return;
    if (bordure_ == Bordure::Titre && !barreTitre_) {
        barreTitre_ = new BarreTitre(*this, fenetre_);
        auto* zone = new QWidget(fenetre_);
        zone->setObjectName(QStringLiteral("client"));
        zone->setAutoFillBackground(true);
        // Controls already built move into the client area.
        for (QObject* o : fenetre_->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != barreTitre_ && w != zone)
                w->setParent(zone), w->show();
        }
        client_ = zone;
        QPalette pal = fenetre_->palette();
        pal.setColor(QPalette::Window, Palette::bordureFenetre());
        fenetre_->setPalette(pal);
        if (fond_.isValid())
            setBackColor(fond_);
        zone->show();
        barreTitre_->show();
    }
    appliquerGeometrie();
}

void Forme::setToujoursDessus(bool dessus)
{
    dessus_ = dessus;
    if (fenetre_ && !cadre_) {
        const bool visible = fenetre_->isVisible();
        fenetre_->setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
        if (visible)
            fenetre_->show();
    }
}

void Forme::setRedimensionnable(bool oui)
{
    redimensionnable_ = oui;
    if (fenetre_ && !cadre_ && oui) {
        fenetre_->setMinimumSize(Twips::taille(width_, height_) / 2);
        fenetre_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    appliquerGeometrie();
}

float Forme::ScaleWidth() const
{
    return bordure_ == Bordure::Titre && cadre_ ? width_ - MargeTitreLargeur : width_;
}

float Forme::ScaleHeight() const
{
    return bordure_ == Bordure::Titre && cadre_ ? height_ - MargeTitreHauteur : height_;
}

void Forme::setLeft(float v) { Move(v, top_); }
void Forme::setTop(float v) { Move(left_, v); }
void Forme::setWidth(float v) { Move(left_, top_, v, height_); }
void Forme::setHeight(float v) { Move(left_, top_, width_, v); }
void Forme::Move(float left, float top) { Move(left, top, width_, height_); }

void Forme::Move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    appliquerGeometrie();
}

void Forme::glisserVers(float left, float top)
{
    if (!enabled_ || (fenetre_ && !fenetre_->isEnabled()))
        return;
    if (cadre_ && cadre_->client()) {
        // A window that fits stays whole inside the frame, where its strip to
        // drag it by and its buttons stay in reach; a larger one keeps
        // covering the frame. A window placed partly outside by design may
        // stay where it is, but no drag takes it further out.
        const float largeurCadre = Twips::depuisPixels(cadre_->client()->width());
        const float hauteurCadre = Twips::depuisPixels(cadre_->client()->height());
        left = borner(left, left_, width_, largeurCadre);
        top = borner(top, top_, height_, hauteurCadre);
    }
    Move(left, top);
}

void Forme::appliquerGeometrie()
{
    if (!fenetre_)
        return;
    const QRect r = Twips::rect(left_, top_, width_, height_);
    if (cadre_) {
        fenetre_->setGeometry(r);
    } else if (redimensionnable_) {
        fenetre_->move(r.topLeft());
        fenetre_->resize(r.size());
    } else {
        fenetre_->move(r.topLeft());
        fenetre_->setFixedSize(r.size());
    }
    if (barreTitre_) {
        const int w = r.width(), h = r.height();
        barreTitre_->setGeometry(1, 1, std::max(0, w - 2), HauteurTitrePx);
        client_->setGeometry(1, HauteurTitrePx + 1, std::max(0, w - 2), std::max(0, h - HauteurTitrePx - 2));
    }
}

void Forme::geometrieChangeeParUtilisateur(const QRect& pixels)
{
    if (cadre_)
        return;
    left_ = Twips::depuisPixels(pixels.x());
    top_ = Twips::depuisPixels(pixels.y());
    if (redimensionnable_) {
        width_ = Twips::depuisPixels(pixels.width());
        height_ = Twips::depuisPixels(pixels.height());
    }
}

Forme* Forme::filleDevant() const
{
    if (!client_)
        return nullptr;
    // Children are kept in stacking order: the last one is on top.
    const QObjectList& enfants = client_->children();
    for (auto it = enfants.crbegin(); it != enfants.crend(); ++it)
        for (Forme* f : filles_)
            if (f->Visible() && f->fenetre() == *it)
                return f;
    return nullptr;
}

void Forme::fermetureDemandee()
{
    Forme* devant = filles_.empty() ? this : filleDevant();
    if (devant)
        devant->executer(QStringLiteral("Form_QueryUnload"), [devant] { devant->Form_FermetureBureau(); });
}

void Forme::redimensionnee()
{
    if (charge_)
        executer(QStringLiteral("Form_Resize"), [this] { Form_Resize(); });
}
