/*
 * Builds the menu once, in the constructor, and turns clicks into signals for the owner to act on.
 * The icon speed goes straight to the tray animation, whose speedChecked signal comes back to move
 * the check mark, so the menu also follows a speed chosen elsewhere. Entries from outside are
 * slipped in above a remembered separator.
 */
#include "ui/OptionsMenu.h"

#include "desktop/TrayAnimation.h"
#include "ui/WebResources.h"

#include <QActionGroup>
#include <QCoreApplication>

OptionsMenu::OptionsMenu(TrayAnimation &animation, const SettingsFile &settings, QWidget *parent)
    : QMenu(tr("&Options"), parent), m_animation(animation), m_settings(settings)
{
    setObjectName(QStringLiteral("optionsMenu"));

    m_showHide = addAction(QString(), this, &OptionsMenu::showHideChosen);
    m_showHide->setObjectName(QStringLiteral("showHideEntry"));
    setWindowShown(true);
    QAction *customVice = addAction(tr("Duri-r-ezare <tm>..."), this, &OptionsMenu::customViceChosen);
    customVice->setObjectName(QStringLiteral("customViceEntry"));
    QMenu *speeds = addMenu(tr("Icon Speed"));
    speeds->setObjectName(QStringLiteral("iconSpeedMenu"));
    // One of four, drawn with radio marks as the Skin submenu's choices are.
    auto *speedChoices = new QActionGroup(speeds);
    for (int i = 0; i < TrayAnimation::kSpeedCount; ++i) {
        QAction *a = speeds->addAction(TrayAnimation::speedCaption(i));
        a->setCheckable(true);
        a->setActionGroup(speedChoices);
        a->setObjectName(QStringLiteral("iconSpeedEntry%1").arg(i));
        // Qt has already moved the mark when this runs, so the slot first sets the entry to match
        // the speed still in force; chooseSpeed() then has the mark moved through speedChecked.
        connect(a, &QAction::triggered, this, [this, i] {
            // The check mark is the animation's to move.
            m_speeds[size_t(i)]->setChecked(m_animation.checkedSpeedItem() == i);
            m_animation.chooseSpeed(i);
        });
        m_speeds[size_t(i)] = a;
    }
    // The mask keeps the index inside the four-element array: 2 stays 2, while 5 would become 1.
    m_speeds[size_t(animation.checkedSpeedItem() & 3)]->setChecked(true);
    connect(&animation, &TrayAnimation::speedChecked, this, [this](int unchecked, int checked) {
        // Unchecking goes first, so that an entry named by both indexes ends up checked; an index
        // out of range is passed over.
        if (unchecked >= 0 && unchecked < TrayAnimation::kSpeedCount)
            m_speeds[size_t(unchecked)]->setChecked(false);
        if (checked >= 0 && checked < TrayAnimation::kSpeedCount)
            m_speeds[size_t(checked)]->setChecked(true);
    });
    m_programEntriesEnd = addSeparator();
    QMenu *web = addMenu(tr("Web Resources"));
    web->setObjectName(QStringLiteral("webResourcesMenu"));
    for (const WebResource &r : WebResources()) {
        QAction *a = web->addAction(QCoreApplication::translate("WebResources", r.caption));
        a->setObjectName(QString::fromLatin1(r.objectName));
        connect(a, &QAction::triggered, this,
                [this, &r] { Q_EMIT webPageChosen(WebResourceAddress(r, m_settings)); });
    }
    addSeparator();
    addAction(tr("About Stubwatch"), this, &OptionsMenu::aboutChosen)
        ->setObjectName(QStringLiteral("aboutEntry"));
    addSeparator();
    addAction(tr("Shutdown Stubwatch"), this, &OptionsMenu::shutdownChosen)
        ->setObjectName(QStringLiteral("shutdownEntry"));
}

void OptionsMenu::addProgramEntry(QAction *entry)
{
    // Inserting before the separator keeps the order of the calls: A and then B gives A, B,
    // separator. QWidget::insertAction() does not take ownership, so the action needs an owner of
    // its own.
    insertAction(m_programEntriesEnd, entry);
}

void OptionsMenu::setWindowShown(bool shown)
{
    m_showHide->setText(shown ? tr("Hide Stubwatch") : tr("Show Stubwatch"));
}
