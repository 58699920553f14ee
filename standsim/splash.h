#pragma once
// The splash window F1 (TF1), shown while the windows are created at start-up: no border, no
// input, on top of everything, centred, 361 x 249 pixels, a picture of the stand with the line
// "Программная модель стенда УМПК-80" over it.
//
//   auto splash = std::make_unique<TF1>();
//   splash->showNow();          // painted at once, before the message loop runs
//   ... create the windows ...
//   splash.reset();             // closed and released
//
// Disabled, so a click on it does nothing (a QSplashScreen would hide on a click).

#include <QWidget>

class QLabel;

namespace standsim {

class TF1 : public QWidget {
    Q_OBJECT
public:
    explicit TF1(QWidget* parent = nullptr);
    // Shows the splash centred on the screen and paints it before returning.
    void showNow();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace standsim
