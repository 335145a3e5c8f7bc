#pragma once

#include <QString>
#include <QStringList>

namespace vrax {

class DeploymentData;

constexpr int HomeCountyCount = 82;
constexpr int AreaCount = 131;

// "ALABAMA" -> "Alabama.dat", "NEW YORK" -> "New york.dat": first character kept, the rest lower-cased.
QString AreaFileName(const QString& areaName);

// The 131 areas in their fixed order (home counties 1..82, then 48 states and WASHINGTON DC).
// The order is the order of every check-in search and of the county list.
class AreaTable {
public:
    // Throws std::invalid_argument unless there are exactly 82 names, upper case, at most
    // 15 characters, in ascending order.
    explicit AreaTable(const QStringList& homeCounties);

    // The table with the home counties of this deployment ("home-counties.txt" of its data folder).
    // Throws std::runtime_error when the list cannot be read, std::invalid_argument when it is wrong.
    static AreaTable deployment(const DeploymentData& data);

    // Indexes run from 1 to 131.
    QString AreaNames(int index) const { return m_names.at(index - 1); }
    QString AreaFileNames(int index) const { return m_fileNames.at(index - 1); }
    static bool isHomeArea(int index) { return index >= 1 && index <= HomeCountyCount; }

    // 1..131, or 0 when the text is no area name (exact, upper case).
    int indexOf(const QString& areaName) const;
    const QStringList& names() const { return m_names; }
    const QStringList& fileNames() const { return m_fileNames; }

    static const QStringList& otherAreas();

private:
    void BuildAreaFileNames();

    QStringList m_names;
    QStringList m_fileNames;
};

} // namespace vrax
