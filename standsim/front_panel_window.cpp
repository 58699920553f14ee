/*
 * Builds the panel's controls and keeps them in step with the buses, the display and the ports.
 * The setters write m_shown and call refresh(), which either calls showValues() directly or,
 * during a run, leaves it to the frame timer. showValues() copies m_shown to the lamps and digits,
 * and takes the switches from the model's SwitchState. It uses the control arrays that buildUi()
 * fills, so the constructor builds them before a setter can run. Clicks go the other way, to
 * pressKey() and toggleSwitch() with the model and the main window.
 */
#include "front_panel_window.h"

#include "main_window.h"
#include "model_state.h"
#include "panel_controls.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QToolButton>

#include <span>

namespace standsim {

namespace {

constexpr const char* kCaption = "Средства cтенда";
constexpr int kHelpContext = 25;

// The window as designed: its client area, which it may be made smaller than but not larger.
constexpr int kClientWidth = 431;
constexpr int kClientHeight = 246;

constexpr const char* kBus = "Шина";
constexpr const char* kAddress = "адреса";
constexpr const char* kData = "данных";
// The captions, the lamp names and the control[] array in showValues() share one order by index;
// change them together. IPR and IPW stand for the signals IOR and IOW.
constexpr std::array<const char*, 5> kControlLabels = {"MemR", "MemW", "IPR", "IPW", "INTA"};
constexpr std::array<const char*, 5> kControlLamps = {"ImMR", "ImMW", "ImIPR", "ImIPW", "ImINTA"};
constexpr const char* kControlCaption = "Шина управления";
constexpr const char* kDisplay = "Дисплей";
constexpr const char* kPortIn = "Порт ввода";
constexpr const char* kKeyboard = "Клавиатура";
constexpr const char* kPortOut = "Порт вывода";

// The panels: (left, top, width, height) in the client area.
struct Place {
    int left, top, width, height;
};
constexpr Place kPanBA{0, 0, 431, 44};
constexpr Place kPanBCtrl{0, 46, 188, 52};
constexpr Place kPanBD{190, 46, 241, 52};
constexpr Place kPanDisp{190, 100, 241, 44};
constexpr Place kPanPrtsIn{0, 100, 188, 76};
constexpr Place kPanKbrd{190, 146, 241, 100};
constexpr Place kPanPrtsOut{0, 178, 188, 68};

constexpr int kLampPitch = 18;  // bus lamps; a gap after every four
constexpr int kGroupGap = 10;
constexpr int kValueGap = 4;       // between a bus's last lamp and its value text
constexpr int kControlPitch = 36;  // the control lamps, under captions as wide
constexpr int kRowLampPitch = 21;  // input and output lamps, and the switches under them

// The Qt parent owns the frame, as it does the labels, lamps and other controls made below, so
// nothing here deletes them.
QFrame* panel(QWidget* parent, const char* name, Place at) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(at.left, at.top, at.width, at.height);
    return frame;
}

// With a width, the text is aligned in a box 13 pixels high; with width 0 the label shrinks to its
// text and `align` has no visible effect.
QLabel* label(QWidget* parent, const char* text, int left, int top, int width = 0,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAlignment(align);
    if (width > 0)
        l->setGeometry(left, top, width, 13);
    else {
        l->adjustSize();
        l->move(left, top);
    }
    return l;
}

// A lamp with its bit number above it, centred.
PanelLamp* numberedLamp(QWidget* parent, LampColour colour, const QString& name, int bit, int left,
                        int top) {
    auto* number = new QLabel(QString::number(bit), parent);
    number->setAlignment(Qt::AlignCenter);
    // The number's box starts 13 pixels above the lamp, so `top` must be at least 13 to keep it
    // inside the panel.
    number->setGeometry(left - 3, top - 13, 21, 12);
    auto* lamp = new PanelLamp(colour, parent);
    lamp->setObjectName(name);
    lamp->move(left, top);
    return lamp;
}

// A bus's row of numbered lamps named <prefix><bit>, the highest bit leftmost at `first`, with a
// gap after every four; lamps[n] shows bit n.
void busLamps(QWidget* parent, LampColour colour, const char* prefix, std::span<PanelLamp*> lamps,
              int first, int top) {
    const int count = static_cast<int>(lamps.size());
    for (int i = 0; i < count; ++i) {
        const int bit = count - 1 - i;
        // For the address bus, `first` is 52: bit 15 (i = 0) stands at 52, bit 11 (i = 4) at 52 +
        // 72 + 10 = 134, and bit 0 (i = 15) at 52 + 270 + 30 = 352.
        const int left = first + i * kLampPitch + (i / 4) * kGroupGap;
        lamps[bit] = numberedLamp(
            parent, colour, QString::fromLatin1(prefix) + QString::number(bit), bit, left, top);
    }
}

// The label of a bus's value: after its last lamp (bit 0), to the panel's right edge.
QLabel* busValue(QFrame* panel, const char* name, const PanelLamp* lastLamp, int top) {
    // Reads the lamp's position, so busLamps() must have placed the row before this is called.
    const int left = lastLamp->x() + lastLamp->width() + kValueGap;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to get a width.
    QLabel* value = label(panel, "", left, top, panel->contentsRect().right() + 1 - left);
    value->setObjectName(QString::fromLatin1(name));
    return value;
}

// Lamp n lights with bit n of `value`.
void showBits(std::span<PanelLamp* const> lamps, unsigned value) {
    // The number of lamps sets how many bits are looked at. The value 0xDE on the eight data lamps
    // lights bits 7, 6, 4, 3, 2 and 1.
    for (std::size_t bit = 0; bit < lamps.size(); ++bit) lamps[bit]->setLit(value & (1u << bit));
}

}  // namespace

TLForm2::TLForm2(ModelState& state, TLForm1& main)
    : ToolWindow(&main, "LForm2", QString::fromUtf8(kCaption), kHelpContext),
      m_state(state),
      m_main(main) {
    // Connected before any value can be shown; requests start only when a setter runs while the
    // model is Running.
    connect(&m_frame, &FrameTimer::timeout, this, &TLForm2::showValues);
    buildUi();
    // Comes after buildUi(), since the place is worked out from the window's outer size.
    placeFirst();
}

void TLForm2::placeFirst() {
    const WindowRect at = frontPanelPlace(mainWindowFrame(m_main), outerSizeOf(*this));
    placeFrameAt(at.left, at.top);
}

// The loops run from left to right while the arrays are indexed by bit or display position, so
// each loop turns its counter round: the leftmost of eight is bit 7.
void TLForm2::buildUi() {
    // The panel's captions stand close together; a condensed face keeps them apart.
    QFont font = standFont();
    font.setStretch(QFont::SemiCondensed);
    setFont(font);
    resize(kClientWidth, kClientHeight);
    // The window can be made smaller than designed but not larger.
    setMaximumSize(kClientWidth, kClientHeight + 1);

    QFrame* ba = panel(this, "PanBA", kPanBA);
    label(ba, kBus, 6, 8);
    label(ba, kAddress, 6, 22);
    busLamps(ba, LampColour::Red, "ImBA", m_addressLamps, 52, 20);
    m_addressText = busValue(ba, "LblBADig", m_addressLamps[0], 21);

    QFrame* ctrl = panel(this, "PanBCtrl", kPanBCtrl);
    for (int k = 0; k < 5; ++k) {
        // The last caption (k = 4) starts at 148 and ends at 184, inside the panel's 188.
        const int left = 4 + k * kControlPitch;
        label(ctrl, kControlLabels[k], left, 3, kControlPitch, Qt::AlignCenter);
        m_controlLamps[k] = new PanelLamp(LampColour::Red, ctrl);
        m_controlLamps[k]->setObjectName(QString::fromLatin1(kControlLamps[k]));
        m_controlLamps[k]->move(left + 11, 17);
    }
    label(ctrl, kControlCaption, 2, 35, kPanBCtrl.width - 4, Qt::AlignCenter);

    QFrame* bd = panel(this, "PanBD", kPanBD);
    label(bd, kBus, 6, 14);
    label(bd, kData, 6, 28);
    busLamps(bd, LampColour::Green, "ImBD", m_dataLamps, 52, 22);
    m_dataText = busValue(bd, "LblBDDig", m_dataLamps[0], 23);

    QFrame* disp = panel(this, "PanDisp", kPanDisp);
    label(disp, kDisplay, 6, 15);
    for (int k = 0; k < kDisplayDigits; ++k) {
        const int position = kDisplayDigits - 1 - k;  // ImD5 is the leftmost
        auto* digit = new PanelDigit(disp);
        digit->setObjectName(QStringLiteral("ImD%1").arg(position));
        // The extra 12 pixels part the four left digits from the two right ones: k = 3 stands at
        // 131, k = 4 at 166.
        digit->move(62 + k * 23 + (k >= 4 ? 12 : 0), 7);
        m_digits[position] = digit;
    }

    QFrame* in = panel(this, "PanPrtsIn", kPanPrtsIn);
    for (int i = 0; i < 8; ++i) {
        const int bit = 7 - i;
        const int left = 14 + i * kRowLampPitch;
        m_inputLamps[bit] =
            numberedLamp(in, LampColour::Green, QStringLiteral("ImPrt%1").arg(bit), bit, left, 15);
        auto* sw = new PanelSwitch(in);
        sw->setObjectName(QStringLiteral("ImTrg%1").arg(bit));
        sw->move(left - 1, 33);
        // `bit` is captured by value because it ends with each pass of the loop.
        connect(sw, &PanelSwitch::doubleClicked, this, [this, bit] { ImTrgDblClick(bit); });
        m_switches[bit] = sw;
    }
    label(in, kPortIn, 2, 59, kPanPrtsIn.width - 4, Qt::AlignCenter);

    QFrame* kbrd = panel(this, "PanKbrd", kPanKbrd);
    label(kbrd, kKeyboard, 2, 2, kPanKbrd.width - 4, Qt::AlignCenter);
    for (const PanelKey& key : panelKeys()) {
        auto* button = new QToolButton(kbrd);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setText(QString::fromUtf8(key.caption));
        button->setToolTip(QString::fromStdString(keyHint(key)));
        // Keys 31 by 19 on a pitch of 33 by 20 leave 2 pixels between columns and 1 between rows.
        button->setGeometry(5 + key.screenColumn * 33, 17 + key.screenRow * 20, 31, 19);
        // The handler holds a reference to the key, not a copy, so the elements of panelKeys()
        // must outlive the buttons.
        connect(button, &QToolButton::clicked, this, [this, &key] { BtnClick(key); });
    }

    QFrame* out = panel(this, "PanPrtsOut", kPanPrtsOut);
    for (int i = 0; i < 8; ++i) {
        const int bit = 7 - i;
        m_outputLamps[bit] =
            numberedLamp(out, LampColour::Green, QStringLiteral("ImPrtOut%1").arg(bit), bit,
                         14 + i * kRowLampPitch, 19);
    }
    label(out, kPortOut, 2, 42, kPanPrtsOut.width - 4, Qt::AlignCenter);
}

void TLForm2::FormCreate() {
    SetAdrBus(0x0800);
    SetDataBus(0xDE);
    SetCtrlBus({});
    m_state.IntEnable = false;
    m_main.SetSP();
    m_main.ReWriteForm();
    m_main.LoadRegFile();
    // Handles the events queued so far before the empty program is set up.
    QCoreApplication::processEvents();
    m_main.NewProg();
    m_main.SetPC(true);
}

void TLForm2::SetAdrBus(std::uint16_t value) {
    m_shown.address = value;
    refresh();
}

void TLForm2::SetDataBus(std::uint8_t value) {
    m_shown.data = value;
    refresh();
}

void TLForm2::SetCtrlBus(const ControlSignals& signals) {
    // The signals go both to the model's CtrlBus and to m_shown, so the model has them at once
    // even when the lamps wait for the frame.
    m_state.CtrlBus = signals;
    m_shown.control = signals;
    refresh();
}

void TLForm2::ShowBusCycle(const BusCycle& cycle) {
    // Address and data are stored directly and SetCtrlBus() does the one refresh, so outside a run
    // the three buses are not shown half changed.
    m_shown.address = cycle.address;
    m_shown.data = cycle.data;
    SetCtrlBus(cycle.signals());
}

void TLForm2::SetDisp(std::uint8_t segments, std::uint8_t digit) {
    const DisplayDigit lit = displayFor(segments, digit);
    // Overwrites all the digits, so the one lit before goes blank; if lit.lit matches no position,
    // the whole display is blank.
    for (int k = 0; k < kDisplayDigits; ++k) m_shown.digits[k] = k == lit.lit ? lit.segments : 0;
    refresh();
}

void TLForm2::showInPort(std::uint8_t port) {
    // No value is stored: showValues() reads SwitchState itself, so a refresh is enough.
    if (inPortEcho(m_state.StandPorts, port) == PanelEcho::Switches) refresh();
}

void TLForm2::showOutPort(std::uint8_t port, std::uint8_t value) {
    switch (outPortEcho(m_state.StandPorts, port)) {
        case PanelEcho::OutputLamps:
            m_shown.outputLamps = value;
            refresh();
            break;
        case PanelEcho::Display:
            // A digit needs both its segments and its scan value, whichever port was written. Both
            // are read from the latches, so OutPorts must already hold the new value when this is
            // called; `value` is not used here.
            SetDisp(m_state.OutPorts[m_state.StandPorts.SegPort],
                    m_state.OutPorts[m_state.StandPorts.ScanPort]);
            break;
        case PanelEcho::Switches:
        case PanelEcho::None: break;
    }
}

// A free run shows a new bus after every instruction and processes the window's events after
// each: the controls take the values once a frame then, and at once otherwise.
void TLForm2::refresh() {
    // During a run the setters overwrite m_shown between frames, so of three addresses set within
    // one frame only the third reaches the lamps.
    if (!m_state.Running) {
        showValues();
        return;
    }
    m_frame.request();
}

void TLForm2::showValues() {
    // Drops a request left from a run when values are shown directly, which would otherwise
    // repaint the same values at the frame's end. When the timer itself called, the request is
    // already spent and this does nothing.
    m_frame.stop();
    const PanelValues& v = m_shown;
    showBits(m_addressLamps, v.address);
    m_addressText->setText(QString::fromStdString(addressBusText(v.address)));
    showBits(m_dataLamps, v.data);
    m_dataText->setText(QString::fromStdString(dataBusText(v.data)));
    // Must keep the order of m_controlLamps.
    const bool control[] = {v.control.MemR, v.control.MemW, v.control.IOR, v.control.IOW,
                            v.control.INTA};
    for (int k = 0; k < 5; ++k) m_controlLamps[k]->setLit(control[k]);
    for (int k = 0; k < kDisplayDigits; ++k) m_digits[k]->setSegments(v.digits[k]);
    for (int n = 0; n < 8; ++n) {
        // The switch and the lamp above it read the same model entry, so they agree after every
        // pass.
        m_switches[n]->setOn(m_state.SwitchState[n]);
        m_inputLamps[n]->setLit(m_state.SwitchState[n]);
    }
    showBits(m_outputLamps, v.outputLamps);
}

// Both handlers only forward the click; they leave m_shown alone, and the controls change when a
// refresh follows.
void TLForm2::BtnClick(const PanelKey& key) { pressKey(m_state, m_main, key); }

void TLForm2::ImTrgDblClick(int n) { toggleSwitch(m_state, m_main, n); }

}  // namespace standsim
