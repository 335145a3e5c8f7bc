#pragma once

#include <QLineEdit>
#include <QSize>

namespace vrax {

// A line edit with a solid caret of a chosen size, drawn over the text while the box has the
// focus; the operators find the wide, tall caret far more easily than the thin default one.
class CaretLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CaretLineEdit(QWidget* parent = nullptr);
    void setCaretSize(QSize size);
    QSize caretSize() const { return m_caret; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_caret;
};

} // namespace vrax
