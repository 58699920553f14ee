#pragma once
// The start-up of the stand: the splash, the windows in their fixed order, the initial model
// state and the empty program; then the message loop, and at its end the wait for the pacing
// thread before anything is released.
//
//   StandApp app{services};
//   app.start();                  // splash, windows, settings, NewProg; the splash is gone
//   return app.exec();            // until the main window closes
//
// The services (message boxes, help, hand-off) come from the caller: the program passes Qt's,
// tests pass scripted ones.

#include "main_window.h"
#include "model_state.h"

#include <functional>
#include <memory>

namespace standsim {

class TF1;

inline constexpr const char* kApplicationTitle = "Trainset";

class StandApp {
public:
    explicit StandApp(const WindowServices& services);
    ~StandApp();

    // Told after each window is created, while the splash is still up.
    void onWindowCreated(std::function<void(QWidget& window)> observer);

    void start();
    int exec();

    ModelState& state() { return m_state; }
    TLForm1& mainWindow() { return *m_main; }

private:
    WindowServices m_services;
    ModelState m_state;
    std::unique_ptr<TLForm1> m_main;
    std::function<void(QWidget&)> m_observer;
};

// The program: the application object, its services and the start-up.
int runStandsim(int argc, char** argv);

}  // namespace standsim
