/*
 * Builds the "FIND MEMBER" dialog: a search box, a five-column result tree and a count label.
 * Every edit upper-cases the text and reruns search(). search() calls searchMembers over all area
 * files and keeps the hits in m_hits. Each tree row stores its hit's position in that list under
 * HitRole, so choosing a row maps back to the full hit. An event filter on both the box and the
 * tree turns Enter into a choice. The same filter lets the arrow and page keys in the box move the
 * tree's current row.
 */
#include "find_member_window.h"

#include "area_table.h"
#include "widget_builders.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vrax {

namespace {
// Item data role on column 0 holding the row's index into m_hits.
constexpr int HitRole = Qt::UserRole;
}

FindMemberWindow::FindMemberWindow(const AreaTable& areas, QString dataPath, QWidget* parent)
    : QDialog(parent), m_areas(areas), m_dataPath(std::move(dataPath))
{
    setObjectName(QStringLiteral("frmFindMember"));
    setWindowTitle(QStringLiteral("FIND MEMBER"));
    resize(720, 440);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("lblFind"), QStringLiteral("PART OF A CALL, NAME OR CITY")));
    m_txtFind = makeBox(this, QStringLiteral("txtFind"));
    m_txtFind->setMaxLength(25); // the longest field searched, the city
    m_txtFind->installEventFilter(this);
    layout->addWidget(m_txtFind);

    m_lstFound = named(new QTreeWidget(this), QStringLiteral("lstFound"));
    m_lstFound->setHeaderLabels({QStringLiteral("AREA"), QStringLiteral("CALL"), QStringLiteral("NAME"), QStringLiteral("CITY"),
                                 QStringLiteral("LAST CHECK-IN")});
    m_lstFound->setRootIsDecorated(false);
    m_lstFound->setUniformRowHeights(true);
    m_lstFound->setAllColumnsShowFocus(true);
    m_lstFound->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column, the check-in date, takes the spare width; the others fit their contents.
    m_lstFound->header()->setSectionResizeMode(4, QHeaderView::Stretch);
    m_lstFound->installEventFilter(this);
    layout->addWidget(m_lstFound, 1);

    m_lblFound = makeLabel(this, QStringLiteral("lblFound"), QString());
    layout->addWidget(m_lblFound);

    connect(m_txtFind, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typed text is upper case throughout the program; the search ignores case anyway.
        if (text != text.toUpper()) {
            // setText moves the cursor to the end, so the position is saved and put back to keep
            // typing in place.
            const int cursor = m_txtFind->cursorPosition();
            m_txtFind->setText(text.toUpper());
            m_txtFind->setCursorPosition(cursor);
        }
        search();
    });
    connect(m_lstFound, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { choose(item); });
}

void FindMemberWindow::search()
{
    // Old rows and hits go first, so an empty box leaves an empty list and an empty label.
    m_lstFound->clear();
    m_hits.clear();
    const QString text = m_txtFind->text().trimmed();
    if (text.isEmpty()) {
        m_lblFound->clear();
        return;
    }
    // At most MaxShown hits come back, while result.matches counts every match, shown or not.
    const MemberSearchResult result = searchMembers(m_areas, m_dataPath, text, MaxShown);
    m_hits = result.hits;
    QList<QTreeWidgetItem*> items;
    items.reserve(m_hits.size());
    for (qsizetype i = 0; i < m_hits.size(); ++i) {
        const MemberHit& hit = m_hits.at(i);
        auto* item = new QTreeWidgetItem({m_areas.AreaNames(hit.areaIndex), hit.call, hit.name, hit.city, hit.lastDate});
        // The stored position lets choose() read the hit back from m_hits.
        item->setData(0, HitRole, int(i));
        items.append(item);
    }
    m_lstFound->addTopLevelItems(items);
    if (!items.isEmpty())
        m_lstFound->setCurrentItem(items.first());

    QString found;
    // With 350 matches and 200 shown, the label reads "THE FIRST 200 OF 350 MEMBERS FOUND - TYPE
    // MORE".
    if (result.matches == 0)
        found = QStringLiteral("NO MEMBER FOUND");
    else if (result.matches > m_hits.size())
        found = QStringLiteral("THE FIRST %1 OF %2 MEMBERS FOUND - TYPE MORE").arg(m_hits.size()).arg(result.matches);
    else
        found = result.matches == 1 ? QStringLiteral("1 MEMBER FOUND") : QStringLiteral("%1 MEMBERS FOUND").arg(result.matches);
    // Areas whose file could not be read are named after the count, so the operator can tell that
    // those areas were left out.
    QStringList unread;
    for (const AreaReadError& error : result.unreadable)
        unread.append(m_areas.AreaNames(error.areaIndex));
    if (!unread.isEmpty())
        found += QStringLiteral(" - NOT SEARCHED: ") + unread.join(QStringLiteral(", "));
    m_lblFound->setText(found);
}

void FindMemberWindow::chooseCurrent()
{
    const QTreeWidgetItem* item = m_lstFound->currentItem();
    // Falls back to the first row when none is current; an empty list passes null, which choose()
    // ignores.
    choose(item ? item : m_lstFound->topLevelItem(0));
}

void FindMemberWindow::choose(const QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int index = item->data(0, HitRole).toInt();
    // An index outside m_hits emits nothing.
    if (index >= 0 && index < m_hits.size())
        emit memberChosen(m_hits.at(index));
}

bool FindMemberWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the two watched widgets are handled here; everything else goes to the
    // base filter.
    if (event->type() == QEvent::KeyPress && (watched == m_txtFind || watched == m_lstFound)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            return true;
        }
        // From the search box the arrow keys walk the list, so the hands stay on the keyboard.
        if (watched == m_txtFind && (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown
                                     || key == Qt::Key_PageUp)) {
            // The same key event is delivered to the tree, which moves its current row; returning
            // true keeps the box from acting on it too.
            QCoreApplication::sendEvent(m_lstFound, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vrax
