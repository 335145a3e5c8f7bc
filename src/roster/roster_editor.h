#pragma once

#include "frm_net_ctl.h"
#include "roster_load.h"
#include "roster_store.h"

#include <QObject>
#include <QPointer>

namespace vrax {

class HttpClient;
class MainWindow;

// Attaches the net control roster to the main window: "Change Net Ctl/Mgr" (mnuChgCtl) opens the
// roster window modal, the CHANGE button beside the net control caption (CmdChange) opens it
// modeless. One roster window is open at a time; asked again, the open one comes to the front.
class RosterEditor : public QObject {
    Q_OBJECT
public:
    RosterEditor(MainWindow& window, HttpClient& http, RosterSource source);

    void mnuChgCtl_Click();
    void CmdChange_Click();

    // The roster window while it is open, otherwise nullptr.
    FrmNetCtl* openWindow() const { return m_open && m_open->isVisible() ? m_open.data() : nullptr; }

private:
    void open(bool fromMenu);
    bool bringOpenWindowToFront();

    MainWindow& m_window;
    HttpClient& m_http;
    RosterSource m_source;
    RosterStore m_store;
    NetInfoControls m_controls;
    QPointer<FrmNetCtl> m_open;
};

} // namespace vrax
