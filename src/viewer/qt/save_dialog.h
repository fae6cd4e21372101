// The Save command's file dialog: the form's filters, the first by default;
// a bare name gets the chosen filter's extension, and a pattern
// typed into the name field is applied as the list's filter, never taken
// as a name.
#pragma once

#include <QFileDialog>

namespace vorn {

class SaveFileDialog : public QFileDialog {
  public:
    // Proposes proposedName in the process's current folder, filters in
    // order (such as "Bitmaps (*.bmp)"), the first chosen. Our own dialog
    // rather than the desktop's, the same everywhere; an existing file is
    // replaced without a question.
    SaveFileDialog(const QString &proposedName, const QStringList &filters);

  protected:
    // Accepting with a pattern ("*.bmp", "pictures/*.png") shows the files
    // it matches and keeps the dialog open; anything else is a name.
    void accept() override;

  private:
    void UseDefaultSuffixOf(const QString &filter);
    bool IsOwnFilter(const QString &filter) const { return m_ownFilters.contains(filter); }

    // The filters the dialog was made with, apart from a pattern the user
    // typed.
    QStringList m_ownFilters;
};

} // namespace vorn
