#pragma once

#include "member_search.h"

#include <QObject>
#include <QPointer>

namespace vrax {

class FindMemberWindow;
class MainWindow;

// Edit > "Find Member..." (Ctrl+Shift+F; Ctrl+F stays "Change CallSign"): opens the search
// window, and shows the area roster of the member chosen there with the member's line current.
class FindMember : public QObject {
    Q_OBJECT
public:
    explicit FindMember(MainWindow& window);

    void mnuEditFindMember_Click();
    // Shows the member's area roster in the main window with the member's line current.
    void showMember(const MemberHit& hit);

private:
    MainWindow& m_window;
    QPointer<FindMemberWindow> m_findWindow;
};

} // namespace vrax
