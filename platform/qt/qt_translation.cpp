#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

// The few texts of Qt's file dialogs that its Russian translation leaves in English: the kind
// of a folder or drive in the dialog's "Тип" column.
class FileKindTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const struct {
            const char* english;
            const char* russian;
        } kTexts[] = {{"Folder", "Папка"}, {"Drive", "Диск"}, {"Unknown", "Неизвестно"}};
        for (const auto& t : kTexts)
            if (qstrcmp(sourceText, t.english) == 0) return QString::fromUtf8(t.russian);
        return {};
    }
};

}  // namespace

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool loadQtTranslation(QCoreApplication& app, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    // Installed last, so asked first; it answers only what Qt's translation leaves out.
    QCoreApplication::installTranslator(new FileKindTexts(&app));
    return true;
}

}  // namespace platform
