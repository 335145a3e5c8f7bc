#pragma once

#include "member_search.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vrax {

class AreaTable;

// "FIND MEMBER": searches call, name and city in every area file as the operator types, and
// lists area, call, name, city and last check-in date of the members found. Enter or a double
// click on a member chooses it.
class FindMemberWindow : public QDialog {
    Q_OBJECT
public:
    FindMemberWindow(const AreaTable& areas, QString dataPath, QWidget* parent);

    // The most members listed; more matches ask the operator to type more.
    static constexpr int MaxShown = 200;

    // Searches for the text of the search box and lists what it finds.
    void search();
    // Chooses the current member of the list, or the first when none is current.
    void chooseCurrent();

signals:
    void memberChosen(const vrax::MemberHit& hit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QTreeWidgetItem* item);

    const AreaTable& m_areas;
    QString m_dataPath;
    QList<MemberHit> m_hits;
    QLineEdit* m_txtFind = nullptr;
    QTreeWidget* m_lstFound = nullptr;
    QLabel* m_lblFound = nullptr;
};

} // namespace vrax
