#include "ui/InputFocus.h"

#include "engine/MeterTick.h"

#include <QTimer>

#include <utility>

InputFocus::InputFocus(MeterEngine &engine, QObject *parent) : QObject(parent), m_engine(engine) {}

void InputFocus::focusChanged(MainWindow::Input input, bool gained)
{
    using Input = MainWindow::Input;
    if (gained)
        m_engine.PauseEffects();
    else if (input != Input::Slippage)
        m_engine.ResumeEffects();
    if (input == Input::Price && !gained)
        m_engine.rewritePriceAsCurrency();
    if (input == Input::QuitMoment) {
        m_quitMomentLeft = !gained;
        // Once the focus has moved on: to the other of the two, or elsewhere.
        if (!gained)
            QTimer::singleShot(0, this, [this] {
                if (std::exchange(m_quitMomentLeft, false))
                    Q_EMIT quitMomentLeft();
            });
    }
}
