#include "standard_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

namespace vrax {

std::optional<QFont> QtStandardDialogs::chooseFont(const QFont& initial, QWidget* parent)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtStandardDialogs::chooseColor(const QColor& initial, QWidget* parent)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

QString QtStandardDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                                        const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposedPath, filter);
}

QString QtStandardDialogs::existingFolder(QWidget* parent, const QString& caption, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parent, caption, startFolder);
}

} // namespace vrax
