// The stand's windows as a window manager shows them: the titles.

#include "window_fixture.h"

namespace standsim::testing {
namespace {

struct Caption {
    const char* objectName;
    const char* caption;
};
constexpr Caption kCaptions[] = {
    {"LForm1", "Модель лабораторного стенда УМПК-80"},
    {"LForm5", "Регистры и флаги"},
    {"LForm6", "Стек"},
    {"LPorts", "Порты"},
    {"LForm4", "ОЗУ стенда"},
    {"LForm7", "Настройки"},
    {"FAbout", "О программе"},
    {"FrmDataEdit1", "Редактирование памяти"},
    {"LForm2", "Средства cтенда"},
};

// Qt appends the application's display name to every window's title once one has been set;
// while none is set, the display name follows the application's name.
bool titlesGetTheDisplayName() {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name + QStringLiteral("-probe"));
    const bool set = QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name);
    return set;
}

class WindowFramesTest : public WindowTest {
protected:
    QWidget* named(const char* name) {
        if (window().objectName() == QLatin1String(name)) return &window();
        return window().findChild<QWidget*>(QString::fromLatin1(name));
    }
};

TEST_F(WindowFramesTest, EveryWindowIsTitledByItsCaptionAlone) {
    EXPECT_EQ(QCoreApplication::applicationName(), "Trainset");
    EXPECT_FALSE(titlesGetTheDisplayName());
    for (const Caption& c : kCaptions) {
        SCOPED_TRACE(c.objectName);
        QWidget* w = named(c.objectName);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    }
}

}  // namespace
}  // namespace standsim::testing
