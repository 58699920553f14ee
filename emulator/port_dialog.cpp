/*
 * Shows the entries the port host supplies and hands the user's choice back to it as a row number.
 * The constructor fills the list once, in the order the host returned it, from a plug-in scan or
 * from the present connections, by mode. Nothing sorts or refreshes the list afterwards, so a row
 * number equals the entry's index in the returned vector. choose() relies on that, so a sorted
 * list would make it name the wrong entry.
 */
#include "port_dialog.h"

#include "control_ids.h"
#include "texts.h"

#include <QListWidget>
#include <QPushButton>

namespace emulator {
PortDialog::PortDialog(QWidget* mainDialog, PortHost& host, Mode mode)
    : TemplateDialog(mainDialog, ids::kPortDialog, texts::kPortCaption, {150, 100}),
      m_host(host),
      m_mode(mode),
      m_mainDialog(mainDialog) {
    constexpr const platform::DialogFont& kFont = kTemplateFont;

    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(ids::kPortList));
    m_list->setGeometry(platform::dialogRect(kFont, 5, 5, 140, 70));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const std::vector<std::string> entries =
        mode == Mode::Connect ? m_host.ScanPortLibraries() : m_host.connectedDevices();
    for (const std::string& entry : entries) m_list->addItem(QString::fromStdString(entry));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &PortDialog::choose);

    auto button = [this](int id, const char* text, int x) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::number(id));
        b->setGeometry(platform::dialogRect(kFont, x, 80, 40, 14));
        return b;
    };
    QPushButton* ok = button(ids::kOk, texts::kButtonOk, 30);
    ok->setDefault(true);
    QPushButton* cancel = button(ids::kCancel, texts::kButtonCancel, 80);
    connect(ok, &QPushButton::clicked, this, &PortDialog::choose);
    connect(cancel, &QPushButton::clicked, this, &PortDialog::reject);
}

void PortDialog::choose() {
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    // With the second entry selected the row is 1; -1 means no selection, and the host is still
    // called with it.
    const int selection = chosen.isEmpty() ? -1 : m_list->row(chosen.first());
    if (m_mode == Mode::Connect)
        m_host.connectSelected(selection, m_mainDialog, this);
    else
        m_host.disconnectSelected(selection);
    // Comes after the host call, so this dialog is still open while connectSelected holds it as an
    // argument.
    accept();
}

}  // namespace emulator
