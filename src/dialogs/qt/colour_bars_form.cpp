// The colour bar and edit box exchange. It settles because a QLineEdit given
// the text it holds, and a QScrollBar given its position, emit nothing.
#include "dialogs/qt/colour_bars_form.h"

#include "dialogs/value_scales.h"
#include "platform/number_text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

ColourBarsForm::ColourBarsForm(const FormSpec &table)
    : EditorForm(table), ScrollBar1(Control<QScrollBar>("ScrollBar1")),
      ScrollBar2(Control<QScrollBar>("ScrollBar2")), ScrollBar3(Control<QScrollBar>("ScrollBar3")),
      Edit4(Control<QLineEdit>("Edit4")), Edit5(Control<QLineEdit>("Edit5")),
      Edit6(Control<QLineEdit>("Edit6")), cmdOK(Control<QPushButton>("cmdOK")),
      cmdCancel(Control<QPushButton>("cmdCancel")), cmdWhite(Control<QPushButton>("cmdWhite")),
      cmdGray(Control<QPushButton>("cmdGray")), cmdBlack(Control<QPushButton>("cmdBlack"))
{
    Bind(ScrollBar1, &QScrollBar::valueChanged, [this] { ScrollBar1Change(); });
    Bind(ScrollBar2, &QScrollBar::valueChanged, [this] { ScrollBar2Change(); });
    Bind(ScrollBar3, &QScrollBar::valueChanged, [this] { ScrollBar3Change(); });
    Bind(Edit4, &QLineEdit::textChanged, [this] { Edit4Change(); });
    Bind(Edit5, &QLineEdit::textChanged, [this] { Edit5Change(); });
    Bind(Edit6, &QLineEdit::textChanged, [this] { Edit6Change(); });
    Bind(cmdOK, &QPushButton::clicked, [this] { cmdOKClick(); });
    Bind(cmdCancel, &QPushButton::clicked, [this] { cmdCancelClick(); });
    Bind(cmdWhite, &QPushButton::clicked, [this] { cmdWhiteClick(); });
    Bind(cmdGray, &QPushButton::clicked, [this] { cmdGrayClick(); });
    Bind(cmdBlack, &QPushButton::clicked, [this] { cmdBlackClick(); });
}

void ColourBarsForm::FillColours(const std::array<int, 3> &positions)
{
    for (int channel = 0; channel < 3; ++channel)
        ColourBars()[channel]->setValue(positions[channel]);
    for (int channel = 0; channel < 3; ++channel)
        ColourEdits()[channel]->setText(QString::fromStdString(
            platform::IntToText(LevelOfColourBar(ColourBars()[channel]->value()))));
}

void ColourBarsForm::ColourBarChanged(int) {}

void ColourBarsForm::ScrollBarChange(int channel)
{
    ColourEdits()[channel]->setText(QString::fromStdString(
        platform::IntToText(LevelOfColourBar(ColourBars()[channel]->value()))));
    ColourBarChanged(channel);
}

void ColourBarsForm::EditChange(int channel)
{
    const int level = platform::TextToInt(ColourEdits()[channel]->text().toStdString());
    ColourBars()[channel]->setValue(ColourBarPosition(level));
}

void ColourBarsForm::SetColourTexts(const QString &text)
{
    for (QLineEdit *edit : ColourEdits())
        edit->setText(text);
}

} // namespace vorn
