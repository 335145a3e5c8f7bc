#pragma once

#include <QString>

class QWidget;

namespace vrax {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Question {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultButton = Answer::Ok;
    // Longer text the box keeps folded away until the operator opens it; "" for none.
    QString details = {};
};

// Modal message boxes and questions; tests script the answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer ask(const Question& question) = 0;

    void inform(const QString& title, const QString& text, MessageIcon icon = MessageIcon::None)
    {
        ask({title, text, icon, MessageButtons::Ok, Answer::Ok});
    }
};

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    Answer ask(const Question& question) override;

private:
    QWidget* m_parent;
};

} // namespace vrax
