#pragma once
#include "platform/Horloge.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

class Forme;

// A timer that belongs to a window: back to its design state (stopped) at
// each load, stopped at unload. Its name ("TimDeb") gives its tick handler's
// name ("TimDeb_Timer") in the window's place codes.
class MinuterieForme : public Minuterie {
public:
    MinuterieForme(Forme& forme, std::function<void()> tick, QString nom = {});
    ~MinuterieForme() override;
    int codePlace() const override;
    bool tenue() const override;
    // A timer that goes on ticking while its window waits on a box of its
    // own (an animation the box must not freeze).
    void setLibreSousBoite(bool libre) { libreSousBoite_ = libre; }

protected:
    void executerTick(const std::function<void()>& tick) override;

private:
    Forme& forme_;
    QString nom_;
    bool libreSousBoite_ = false;
};

// Base of every window of the game. A window object lives for the whole run
// and keeps its fields; its controls are built afresh at every load with
// their design values and destroyed at unload. Geometry is in twips.
//
// A window with a frame (cadre) is a child of that frame's client area;
// without one it is a top-level window.
class Forme {
public:
    // How a child window is dressed: nothing, or a caption bar with a thin
    // border (30 twips wider and 420 twips higher than its picture).
    enum class Bordure { Aucune, Titre };
    static constexpr float MargeTitreLargeur = 30.0f;
    static constexpr float MargeTitreHauteur = 420.0f;

    Forme(Horloge& horloge, Forme* cadre, QString nom);
    virtual ~Forme();
    Forme(const Forme&) = delete;
    Forme& operator=(const Forme&) = delete;

    // Loading builds the controls and runs Form_Load; the window stays
    // hidden until it is shown. Loading a loaded window does nothing. A
    // failure that escapes the load is reported; then a window whose
    // controls could not be built is dropped, and one whose Form_Load
    // stopped half way is shown as it is.
    void Load();
    // Runs Form_Unload (which may cancel), stops the timers and destroys the
    // controls. Safe to call from one of the window's own handlers. Asked
    // while a box of this window is open, it waits until the handler that
    // opened the box has returned.
    void Unload();
    void Show();
    void Hide() { setVisible(false); }
    bool Charge() const { return charge_; }
    // The last load was dropped: its controls could not be built.
    bool ChargementAbandonne() const { return abandonne_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);
    // A move asked by the player's drag: a child window keeps its title bar
    // inside the frame.
    void glisserVers(float left, float top);
    // The client area in twips (inside the caption bar and border).
    float ScaleWidth() const;
    float ScaleHeight() const;

    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    // Disabled under a child window or a box, the window keeps its focus
    // control; enabled again, it gives it back (or parks it on Foc) when
    // nothing shown holds the keyboard: Qt would hand it to the first button
    // of the tab order.
    void setEnabled(bool enabled);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setBackColor(const QColor& couleur);
    // The mouse pointers the game sets, with their run-time numbers.
    enum Pointeur : int { PointeurDefaut = 0, PointeurFleche = 1, PointeurSablier = 11 };
    void setMousePointer(int pointeur);
    int MousePointer() const { return pointeur_; }
    void setBordure(Bordure bordure);
    Bordure bordure() const { return bordure_; }
    // Keeps a top-level window above every other window.
    void setToujoursDessus(bool dessus);
    // A top-level window with a sizing border: the player may resize it,
    // down to half its width and height when this is set; Width and Height
    // follow.
    void setRedimensionnable(bool oui);
    bool Redimensionnable() const { return redimensionnable_; }

    Horloge& horloge() const { return horloge_; }
    Forme* cadre() const { return cadre_; }
    const QString& nom() const { return nom_; }

    // The outer widget, and the widget that holds the controls. Both are
    // null while the window is not loaded.
    QWidget* fenetre() const { return fenetre_; }
    QWidget* client() const { return client_; }

    // A control of this window by name, for tests and for code that reaches
    // a control of another window.
    template <typename T = QWidget>
    T* controle(const QString& nom) const
    {
        return client_ ? client_->findChild<T*>(nom) : nullptr;
    }

    // Place codes: the code that a failure escaping a handler of this window
    // is reported with, by handler name ("Form_Load", "TimDeb_Timer",
    // "CmdEnregistre_Click"). A handler without one reports code 0.
    void codesPlace(std::initializer_list<std::pair<QString, int>> codes);
    int codePlace(const QString& gestionnaire) const;
    // Runs a handler of this window inside the platform's boundary.
    void executer(const QString& gestionnaire, const std::function<void()>& corps);
    // Connects a control's signal to the handler named gestionnaire
    // ("CmdLance_Click"): the handler runs inside the boundary, so that a
    // failure is reported with its place code and never unwinds through
    // Qt's own code (built without exception support). The handler may take
    // the signal's arguments or none.
    template <typename Emetteur, typename Classe, typename... Arguments, typename Gestionnaire>
    void relier(Emetteur* emetteur, void (Classe::*signal)(Arguments...), const QString& gestionnaire,
                Gestionnaire corps)
    {
        QObject::connect(emetteur, signal, emetteur, [this, gestionnaire, corps](Arguments... arguments) {
            executer(gestionnaire, [&] {
                if constexpr (std::is_invocable_v<const Gestionnaire&, Arguments...>)
                    corps(arguments...);
                else
                    corps();
            });
        });
    }
    // The window that a control or window widget belongs to, if any.
    static Forme* de(const QWidget* widget);

    // A message box or a file dialog runs its own event loop, under which
    // timers tick and windows may close. While one is open no window takes
    // a click or a key (it is modal for the whole program), and the timers
    // of the window whose handler opened it are held until that handler
    // returns: a tick that falls due meanwhile runs right after it. The message and dialog services open every box
    // and dialog inside a BoiteOuverte.
    // It also keeps the control that had the focus: when it closes, the
    // focus goes back there, not to the next button (apresBoite).
    class BoiteOuverte {
    public:
        BoiteOuverte();
        ~BoiteOuverte();
        BoiteOuverte(const BoiteOuverte&) = delete;
        BoiteOuverte& operator=(const BoiteOuverte&) = delete;

    private:
        Forme* forme_ = nullptr;
        QPointer<QWidget> fenetreActive_;
        QPointer<QWidget> focus_;
        Forme* fenetreFocus_ = nullptr;
    };
    // The window whose handler runs innermost, if any.
    static Forme* enCours();
    // Its timers are held: a handler of it waits on a box or has not yet
    // returned from one.
    bool tenue() const { return tenues_ > 0; }
    // A box of its own is open.
    bool sousBoite() const { return boites_ > 0; }
    // Boxes and dialogs open in the program.
    static int boitesOuvertes();
    // When the focus of a top-level is lost, or on a window that no longer
    // takes the keyboard, the window in front takes it back (rendreFocus).
    // Run when a window is enabled, shown or hidden, when a box closes and
    // when the desktop activates a top-level.
    static void rendreClavier(QWidget* fenetreHaute);

    // Called by the outer widget.
    void geometrieChangeeParUtilisateur(const QRect& pixels);
    void fermetureDemandee();
    void redimensionnee();

protected:
    // Builds the controls with their design values inside client().
    virtual void creerControles() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    // The desktop asks to close the window (title-bar button, Alt+F4). The
    // game's windows have no close button of their own: a window that has a
    // way out runs it through its own button and returns true; the others
    // refuse. A frame hands the request to the window in front of it.
    virtual bool Form_FermetureBureau() { return false; }
    // Stops every timer of the window (back to its design state).
    void arreterMinuteries();

private:
    friend class MinuterieForme;
    // Runs corps as a handler of this window: the innermost on the stack.
    void dansGestionnaire(const std::function<void()>& corps);
    void relacherMinuteries();
    void finDeTenue();
    int tenues_ = 0;
    bool dechargementDiffere_ = false;
    int boites_ = 0;
    // The shown child window highest in the frame, if any.
    Forme* filleDevant() const;
    // Stops the timers and destroys the controls: the end of an unload.
    void detruire();
    // Keyboard focus (Forme_Focus.cpp). The focus control this window had
    // when it was disabled, given back when it takes the keyboard again.
    QPointer<QWidget> focusRetenu_;
    void retenirFocus();
    // Loaded, shown, enabled and not on its way out.
    bool prendClavier() const;
    // The window of this top-level that the keyboard belongs to: the shown
    // child highest in the frame that takes it, else this one.
    Forme* fenetreClavier();
    // The focus goes back where it was before the window was disabled, or
    // to its Foc, or to the window itself: never to the first button.
    void rendreFocus();
    // Hides the outer widget; a focus inside it goes to the window that
    // takes the keyboard next, not to the next button of the chain.
    void cacherFenetre();
    // The control a top-level gives the keyboard to when it is activated
    // may stay there: shown, enabled, in a window that takes the keyboard.
    static bool focusValable(const QWidget* w);
    // A box has closed: avant had the focus of fenetreActive when it opened.
    static void apresBoite(QWidget* fenetreActive, QWidget* avant, Forme* fenetreAvant);
    std::vector<Forme*> filles_;
    void appliquerGeometrie();
    void appliquerBordure();

    Horloge& horloge_;
    Forme* cadre_;
    QString nom_;
    QPointer<QWidget> fenetre_;
    QPointer<QWidget> client_;
    QWidget* barreTitre_ = nullptr;
    std::vector<MinuterieForme*> minuteries_;
    std::map<QString, int> codes_;
    float left_ = 0, top_ = 0, width_ = 3000, height_ = 2000;
    bool charge_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    bool dessus_ = false;
    bool redimensionnable_ = false;
    bool enDechargement_ = false;
    bool abandonne_ = false;
    int pointeur_ = 0;
    QString caption_;
    QColor fond_;
    Bordure bordure_ = Bordure::Aucune;
};
