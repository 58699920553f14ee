/*
 * Runs one Qt file dialog per request and gives back the chosen path or nothing. Both public
 * methods go through choose(), which builds the dialog, blocks in exec() and reads the selection.
 * The constructor splits the request's filters into two lists in the same order, texts and
 * patterns; when a filter is picked, its text's position finds the pattern that sets the listing
 * and the default suffix.
 */
#include "qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QStringList>

namespace platform {
namespace {

class FileDialog : public QFileDialog {
public:
    FileDialog(const FileDialogRequest& request, bool save)
        : QFileDialog(static_cast<QWidget*>(request.owner), QString::fromStdString(request.caption),
                      QString::fromStdString(request.folder)),
          m_request(request) {
        setOption(QFileDialog::DontUseNativeDialog);  // our prompts, the same dialog everywhere
        // accept() asks its own question, and only when the request wants one; Qt's would come on
        // top of it.
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Set before exec(), which makes a dialog application-modal unless a modality is already
        // chosen.
        setWindowModality(request.owner ? Qt::WindowModal : Qt::ApplicationModal);
        QStringList filters;
        for (const FileFilter& filter : request.filters) {
            filters << QString::fromStdString(filter.text);
            m_patterns << QString::fromStdString(filter.pattern == "*.*" ? "*" : filter.pattern);
        }
        setNameFilters(filters);
        connect(this, &QFileDialog::filterSelected, this, &FileDialog::applyPattern);
        connect(this, &QFileDialog::filterSelected, this, &FileDialog::applySuffix);
        // The signal tells of later picks only, so the first filter is applied by hand. With no
        // filters the text is empty and not found: the listing stays as it is and the request's
        // default suffix applies.
        applyPattern(filters.value(0));
        applySuffix(filters.value(0));
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == QFileDialog::AcceptSave && !chosen.isEmpty()) {
            const QFileInfo file(chosen.first());
            // A folder is not asked about: accepting it makes the dialog enter it, not return it.
            if (file.exists() && !file.isDir() && m_request.confirmReplace &&
                !ask(QStringLiteral("%1 уже существует.\nЗаменить его?").arg(file.fileName())))
                return;
            if (!file.exists() && m_request.confirmCreate &&
                !ask(QStringLiteral("%1\nЭтот файл не существует.\nСоздать его?")
                         .arg(file.fileName())))
                return;
        }
        QFileDialog::accept();
    }

private:
    // Qt takes the listed names from the filter's text, where "(*.*)" would hide every name
    // without a dot; the listing follows the request's own pattern instead.
    void applyPattern(const QString& filterText) {
        const int index = nameFilters().indexOf(filterText);
        auto* model = findChild<QFileSystemModel*>();
        if (index < 0 || index >= m_patterns.size() || !model) return;
        // One filter may hold several patterns: "*.txt *.dat" becomes a list of two.
        model->setNameFilters(m_patterns[index].split(u' ', Qt::SkipEmptyParts));
    }

    // The suffix a name typed without extension gets: the selected filter's own extension when
    // it lists one kind of file, else the request's default.
    void applySuffix(const QString& filterText) {
        // Without a default in the request a name stays as typed, even if the filter has a single
        // extension.
        if (m_request.defaultSuffix.empty()) return;
        const int index = nameFilters().indexOf(filterText);
        const QString pattern = index >= 0 && index < m_patterns.size() ? m_patterns[index] : "";
        // "*.txt" is one kind and gives "txt". "*.txt *.dat" fails on the space and "*" on the
        // missing dot, so both take the request's default.
        const bool oneKind = pattern.startsWith("*.") && !pattern.contains(' ') &&
                             pattern.indexOf('*', 1) < 0 && pattern.indexOf('?') < 0;
        setDefaultSuffix(oneKind ? pattern.mid(2)
                                 : QString::fromStdString(m_request.defaultSuffix));
    }

    bool ask(const QString& text) {
        return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
    }

    FileDialogRequest m_request;
    QStringList m_patterns;
};

std::optional<std::string> choose(const FileDialogRequest& request, bool save) {
    FileDialog dialog(request, save);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An empty selection counts as a cancelled dialog, so a returned path is never empty.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialogs::chooseOpenFile(const FileDialogRequest& request) {
    return choose(request, false);
}

std::optional<std::string> QtFileDialogs::chooseSaveFile(const FileDialogRequest& request) {
    return choose(request, true);
}

}  // namespace platform
