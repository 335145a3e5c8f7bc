#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace vrax {

namespace {
QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Ok: break;
    }
    return QMessageBox::Ok;
}
} // namespace

Answer QtMessageBoxes::ask(const Question& question)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(question.title.isEmpty() ? QApplication::applicationName() : question.title);
    box.setText(question.text);
    box.setIcon(toQt(question.icon));
    if (!question.details.isEmpty())
        box.setDetailedText(question.details);
    switch (question.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(toQt(question.defaultButton));
    const int chosen = box.exec();
    // Give the keyboard back to the window that asked: without a window manager to do it, its menu
    // shortcuts would stay dead until the next click.
    if (m_parent && m_parent->isVisible())
        m_parent->window()->activateWindow();
    switch (chosen) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    // Escape on a Yes/No box closes it; treat that as the safe default the question names.
    return question.buttons == MessageButtons::Ok ? Answer::Ok : question.defaultButton;
}

} // namespace vrax
