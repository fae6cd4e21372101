// The Save dialog. QFileDialog takes whatever the name field holds as the
// file's name, "*.bmp" included; here a pattern only filters the list.
#include "viewer/qt/save_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace vorn {
namespace {

// The patterns of a filter such as "Bitmaps (*.bmp)": "*.bmp".
QStringList FilterPatterns(const QString &filter)
{
    const QRegularExpression inParentheses(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = inParentheses.match(filter);
    const QString patterns = match.hasMatch() ? match.captured(1) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool IsPattern(const QString &fileName)
{
    return fileName.contains(QLatin1Char('*')) || fileName.contains(QLatin1Char('?'));
}

} // namespace

SaveFileDialog::SaveFileDialog(const QString &proposedName, const QStringList &filters)
    : m_ownFilters(filters)
{
    setObjectName(QStringLiteral("SaveDialog1"));
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDirectory(QDir::currentPath());
    setNameFilters(m_ownFilters);
    selectNameFilter(m_ownFilters.value(0));
    UseDefaultSuffixOf(m_ownFilters.value(0));
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString &filter) { UseDefaultSuffixOf(filter); });
    selectFile(proposedName);
}

void SaveFileDialog::UseDefaultSuffixOf(const QString &filter)
{
    // A filter of our own names the extension; a pattern the user typed
    // only filters the list and leaves the extension as it was.
    if (!IsOwnFilter(filter))
        return;
    setDefaultSuffix(FilterPatterns(filter).value(0).mid(2)); // "*.bmp" -> "bmp"
}

void SaveFileDialog::accept()
{
    auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = nameField != nullptr ? nameField->text().trimmed() : QString();
    const QFileInfo typedPath(QDir(directory()).filePath(typed));
    if (!IsPattern(typedPath.fileName())) {
        QFileDialog::accept();
        return;
    }

    // A pattern with a folder in front moves the dialog there first.
    const QString pattern = typedPath.fileName();
    if (!IsPattern(typedPath.path()) && typedPath.dir() != QDir(directory()) &&
        typedPath.dir().exists())
        setDirectory(typedPath.dir().absolutePath());

    QStringList filters = nameFilters();
    QString chosen;
    for (const QString &filter : filters)
        if (FilterPatterns(filter).contains(pattern, Qt::CaseInsensitive))
            chosen = filter;
    if (chosen.isEmpty()) {
        // Not one of ours: the list shows what it matches as a filter of
        // its own, after ours.
        filters.erase(std::remove_if(filters.begin(), filters.end(),
                                     [this](const QString &f) { return !IsOwnFilter(f); }),
                      filters.end());
        filters.append(pattern);
        setNameFilters(filters);
        chosen = pattern;
    }
    selectNameFilter(chosen);
    UseDefaultSuffixOf(chosen);
    if (nameField != nullptr)
        nameField->setText(pattern);
}

} // namespace vorn
