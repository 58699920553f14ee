// TEmulForm, the block-diagram window: the processor's blocks, buses and registers, the value
// labels and arrows of the chosen instruction's current clock state, and the step buttons.
// A thin view over the step engine: each handler calls the engine, then shows its picture.
#pragma once

#include "model/step_engine.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace innerview {

class DiagramCanvas;
class WindowFlow;

class TEmulForm : public QWidget {
    Q_OBJECT
public:
    TEmulForm(WindowFlow& flow, const Selection& selection);

    // Runs when the chooser hands over to this window.
    void FormActivate();

    const StepEngine& engine() const { return m_engine; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void showPicture();

    void NextStepClick();
    void NewButClick();
    void BitBtn3Click();
    void Timer1Timer();

    WindowFlow& m_flow;
    StepEngine m_engine;
    DiagramCanvas* m_canvas = nullptr;
    std::array<QLabel*, kLabelCount> m_labels{};
    QLabel* ComName = nullptr;
    QLabel* ComNum = nullptr;
    QLabel* ComCur = nullptr;
    QPushButton* NextStep = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* NewBut = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace innerview
