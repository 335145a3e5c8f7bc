#pragma once

#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <functional>

namespace vrax::test {

// Stands in for showing a window modally: records each window's object name in order and runs,
// instead of an event loop, the next script queued for that name (typing, clicking as an operator
// would) while the window is on screen. A window still open afterwards is closed as by its close box.
class ScriptedDialogs {
public:
    using Script = std::function<void(QDialog&)>;

    void script(const QString& objectName, Script step) { m_scripts[objectName].append(std::move(step)); }
    // Records a point of the sequence that is not a dialog (such as the main window opening).
    void note(const QString& event) { shown.append(event); }

    std::function<void(QDialog&)> showModal()
    {
        return [this](QDialog& dialog) {
            shown.append(dialog.objectName());
            dialog.show();
            QList<Script>& queue = m_scripts[dialog.objectName()];
            if (!queue.isEmpty())
                queue.takeFirst()(dialog);
            if (dialog.isVisible())
                dialog.reject();
        };
    }

    QStringList shown;

private:
    QHash<QString, QList<Script>> m_scripts;
};

// Types into a line edit of a window as an operator would, replacing what it held.
inline void typeInto(QDialog& dialog, const QString& objectName, const QString& text)
{
    auto* box = dialog.findChild<QLineEdit*>(objectName);
    if (!box)
        qFatal("no box %s", qPrintable(objectName));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline void clickButton(QDialog& dialog, const QString& objectName)
{
    auto* button = dialog.findChild<QPushButton*>(objectName);
    if (!button)
        qFatal("no button %s", qPrintable(objectName));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace vrax::test
