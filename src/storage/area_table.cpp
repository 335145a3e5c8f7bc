/*
 * Builds the fixed list of 131 areas: the deployment's 82 home counties followed by a built-in
 * list of states, with a data file name for each area. The constructor validates the county list
 * and then fills two parallel lists, names and file names, that share the 1-based index every
 * lookup uses. deployment() only reads and cleans the text file, then hands the names to the
 * constructor.
 */
#include "area_table.h"

#include "deployment_data.h"

#include <QFile>

#include <stdexcept>

namespace vrax {

QString AreaFileName(const QString& areaName)
{
    // An empty name gives the bare ".dat". Otherwise the first character is kept as given and the
    // rest is lower-cased, e.g. "WASHINGTON DC" gives "Washington dc.dat".
    if (areaName.isEmpty())
        return QStringLiteral(".dat");
    return areaName.left(1) + areaName.mid(1).toLower() + QStringLiteral(".dat");
}

// Built once, on first use, as a function-local static. Its 49 names follow the 82 home counties
// and fill indexes 83 to 131.
const QStringList& AreaTable::otherAreas()
{
    // ARKANSAS before ARIZONA: the order of the operators' files, kept as it is.
    static const QStringList areas = {
        QStringLiteral("ALABAMA"), QStringLiteral("ALASKA"), QStringLiteral("ARKANSAS"),
        QStringLiteral("ARIZONA"), QStringLiteral("CALIFORNIA"), QStringLiteral("COLORADO"),
        QStringLiteral("CONNECTICUT"), QStringLiteral("DELAWARE"), QStringLiteral("FLORIDA"),
        QStringLiteral("GEORGIA"), QStringLiteral("HAWAII"), QStringLiteral("IDAHO"),
        QStringLiteral("ILLINOIS"), QStringLiteral("INDIANA"), QStringLiteral("IOWA"),
        QStringLiteral("KANSAS"), QStringLiteral("KENTUCKY"), QStringLiteral("LOUISIANA"),
        QStringLiteral("MAINE"), QStringLiteral("MARYLAND"), QStringLiteral("MASSACHUSETTS"),
        QStringLiteral("MICHIGAN"), QStringLiteral("MINNESOTA"), QStringLiteral("MISSOURI"),
        QStringLiteral("MONTANA"), QStringLiteral("NEBRASKA"), QStringLiteral("NEVADA"),
        QStringLiteral("NEW HAMPSHIRE"), QStringLiteral("NEW JERSEY"), QStringLiteral("NEW MEXICO"),
        QStringLiteral("NEW YORK"), QStringLiteral("NORTH CAROLINA"), QStringLiteral("NORTH DAKOTA"),
        QStringLiteral("OHIO"), QStringLiteral("OKLAHOMA"), QStringLiteral("OREGON"),
        QStringLiteral("PENNSYLVANIA"), QStringLiteral("RHODE ISLAND"), QStringLiteral("SOUTH CAROLINA"),
        QStringLiteral("SOUTH DAKOTA"), QStringLiteral("TENNESSEE"), QStringLiteral("TEXAS"),
        QStringLiteral("UTAH"), QStringLiteral("VERMONT"), QStringLiteral("VIRGINIA"),
        QStringLiteral("WASHINGTON DC"), QStringLiteral("WEST VIRGINIA"), QStringLiteral("WISCONSIN"),
        QStringLiteral("WYOMING"),
    };
    return areas;
}

AreaTable::AreaTable(const QStringList& homeCounties)
{
    // The count is checked before any name, so a list that is too short or too long fails on its
    // size alone.
    if (homeCounties.size() != HomeCountyCount)
        throw std::invalid_argument("the home section needs exactly 82 county names");
    for (int i = 0; i < homeCounties.size(); ++i) {
        const QString& name = homeCounties.at(i);
        // Comparing with toUpper refuses any lower-case letter. The trimmed check refuses blanks
        // at either end but allows inner ones, as in two-word names.
        if (name.isEmpty() || name.size() > 15 || name != name.toUpper() || name.trimmed() != name)
            throw std::invalid_argument("county names are upper case, 1 to 15 characters: "
                                        + name.toStdString());
        // Each name must be strictly greater than the one before it in QString's code-unit order,
        // so a duplicate is refused too.
        if (i > 0 && !(homeCounties.at(i - 1) < name))
            throw std::invalid_argument("county names must be in ascending order: " + name.toStdString());
    }
    // Only the home counties are validated; the state names are appended as they are, and m_names
    // is complete before the file names are derived from it.
    m_names = homeCounties + otherAreas();
    BuildAreaFileNames();
}

AreaTable AreaTable::deployment(const DeploymentData& data)
{
    QFile file(data.path(QStringLiteral("home-counties.txt")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()).toStdString());
    QStringList names;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Each line is read as Latin-1 and trimmed, which drops CRs and outer blanks. Empty lines,
        // such as the piece after a final newline, are skipped, so only the constructor decides
        // whether the count is right.
        const QString name = QString::fromLatin1(line).trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return AreaTable(names);
}

void AreaTable::BuildAreaFileNames()
{
    // Cleared first so the file list has exactly one entry per name, in the same order, however
    // often this runs.
    m_fileNames.clear();
    for (const QString& name : m_names)
        m_fileNames.append(AreaFileName(name));
}

int AreaTable::indexOf(const QString& areaName) const
{
    // QStringList::indexOf gives -1 for no match, so adding 1 yields 0 for an unknown name and
    // turns a 0-based position into the 1-based index. The match is exact and case-sensitive.
    return m_names.indexOf(areaName) + 1;
}

} // namespace vrax
