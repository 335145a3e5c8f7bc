/*
 * Opens Qt's standard font, colour, save-file and folder dialogs. It turns a Cancel into an empty
 * optional or an empty string.
 */
#include "standard_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QRegularExpression>

namespace vrax {

std::optional<QFont> QtStandardDialogs::chooseFont(const QFont& initial, QWidget* parent)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    // getFont sets ok to false on Cancel, and the font it returns then is ignored.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtStandardDialogs::chooseColor(const QColor& initial, QWidget* parent)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // QColorDialog returns an invalid colour on Cancel, and that is what becomes nothing here.
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

QString QtStandardDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                                        const QString& filter)
{
    QFileDialog dialog(parent, caption, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the filter's, and the dialog asks before replacing
    // a file of that full name.
    static const QRegularExpression firstSuffix(QStringLiteral("\\*\\.(\\w+)"));
    // The first "*.ext" in the filter supplies the suffix: "PDF files (*.pdf)" gives "pdf". A
    // filter without one gives "", so no suffix is added.
    dialog.setDefaultSuffix(firstSuffix.match(filter).captured(1));
    // Preselecting the proposed path fills in its name, so the operator can accept it unchanged.
    dialog.selectFile(proposedPath);
    // A rejected dialog and an accepted one with no file both count as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtStandardDialogs::existingFolder(QWidget* parent, const QString& caption, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parent, caption, startFolder);
}

} // namespace vrax
