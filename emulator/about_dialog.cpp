#include "about_dialog.h"

#include "control_ids.h"
#include "program_icon.h"
#include "texts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#ifndef TRAINSET_README
#define TRAINSET_README "README.md"
#endif

namespace emulator {
namespace {

// The project is the maker; both links lead to its README.
constexpr const char kMakerLine[] = "Проект Trainset";
constexpr const char kMailText[] = "см. README";
constexpr const char kHomePageText[] = "README.md";

// A label that opens its target when clicked: blue text on the dialog's face, a pointing hand.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, std::string target, platform::LinkOpener& links, QWidget* parent)
        : QLabel(text, parent), m_target(std::move(target)), m_links(links) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        setPalette(palette);
        setCursor(linkCursor());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acts on release, and only if the pointer is still over the label, so dragging off before
        // letting go cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_links.open(m_target);
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::string m_target;
    platform::LinkOpener& m_links;
};

}  // namespace

AboutDialog::AboutDialog(QWidget* owner, platform::LinkOpener& links)
    : TemplateDialog(owner, ids::kAboutDialog, texts::kAboutCaption, {130, 70}) {
    constexpr const platform::DialogFont& kFont = kTemplateFont;

    auto label = [this](const char* text, int x, int y, int w, Qt::Alignment align) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(platform::dialogRect(kFont, x, y, w, 10));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    QFont title = font();
    title.setBold(true);
    label(texts::kMainCaption, 5, 5, 120, Qt::AlignHCenter)->setFont(title);
    label(kMakerLine, 5, 17, 120, Qt::AlignHCenter);
    label(texts::kLabelMail, 5, 31, 45, Qt::AlignRight);
    label(texts::kLabelHomePage, 5, 41, 45, Qt::AlignRight);

    const struct {
        int id;
        const char* text;
        int y;
    } linkRows[] = {{ids::kMailLink, kMailText, 31}, {ids::kHomePageLink, kHomePageText, 41}};
    for (const auto& row : linkRows) {
        auto* link = new LinkLabel(QString::fromUtf8(row.text), TRAINSET_README, links, this);
        link->setObjectName(QString::number(row.id));
        link->setGeometry(platform::dialogRect(kFont, 53, row.y, 72, 10));
    }

    auto* ok = new QPushButton(QString::fromUtf8(texts::kButtonOk), this);
    ok->setObjectName(QString::number(ids::kOk));
    ok->setGeometry(platform::dialogRect(kFont, 45, 53, 40, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace emulator
