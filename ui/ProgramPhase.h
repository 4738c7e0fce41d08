#pragma once

// Where the running program is in its life, for the parts that act otherwise while it starts up or
// once it has ended.
class ProgramPhase
{
public:
    enum class Stage {
        Built,    // not started up yet
        Loading,  // start-up puts the stored vice and options on the window
        Starting, // start-up starts the meters, the tray icon and the key, and shows the window
        Running,
        Ended,    // unloaded: everything is saved, nothing is to be saved again
    };

    void enter(Stage stage) { m_stage = stage; }
    // The stored state is being put on the window: an input set now is no edit of the user's.
    bool loading() const { return m_stage == Stage::Loading; }
    bool running() const { return m_stage == Stage::Running; }
    bool ended() const { return m_stage == Stage::Ended; }

private:
    Stage m_stage = Stage::Built;
};
