#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace vrax {

// The system's standard dialogs; tests script the choice or a Cancel.
class StandardDialogs {
public:
    virtual ~StandardDialogs() = default;
    // The chosen font, or nothing on Cancel.
    virtual std::optional<QFont> chooseFont(const QFont& initial, QWidget* parent) = 0;
    // The chosen colour, or nothing on Cancel.
    virtual std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) = 0;
    // The file name to write, or "" on Cancel. `filter` as QFileDialog takes it ("PDF files (*.pdf)").
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                                 const QString& filter) = 0;
    // An existing folder, or "" on Cancel.
    virtual QString existingFolder(QWidget* parent, const QString& caption, const QString& startFolder) = 0;
};

class QtStandardDialogs final : public StandardDialogs {
public:
    std::optional<QFont> chooseFont(const QFont& initial, QWidget* parent) override;
    std::optional<QColor> chooseColor(const QColor& initial, QWidget* parent) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposedPath,
                         const QString& filter) override;
    QString existingFolder(QWidget* parent, const QString& caption, const QString& startFolder) override;
};

} // namespace vrax
