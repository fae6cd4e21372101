// The Save command's file dialog: Bitmaps first and by default, then PNG
// images; a bare name gets the chosen filter's extension, and a pattern
// typed into the name field is applied as the list's filter, never taken
// as a name.
#pragma once

#include <QFileDialog>

namespace vorn {

class SaveFileDialog : public QFileDialog {
  public:
    // Proposes proposedName in the process's current folder. Our own dialog
    // rather than the desktop's, the same everywhere; an existing file is
    // replaced without a question.
    explicit SaveFileDialog(const QString &proposedName);

  protected:
    // Accepting with a pattern ("*.bmp", "pictures/*.png") shows the files
    // it matches and keeps the dialog open; anything else is a name.
    void accept() override;

  private:
    void UseDefaultSuffixOf(const QString &filter);
};

} // namespace vorn
