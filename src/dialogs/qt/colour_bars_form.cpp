// The colour bar and edit box exchange. It settles because a QLineEdit given
// the text it holds, and a QScrollBar given its position, emit nothing.
#include "dialogs/qt/colour_bars_form.h"

#include "dialogs/value_scales.h"
#include "platform/number_text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vorn {

ColourBarsForm::ColourBarsForm(const char *objectName, const QString &caption, QSize clientSize,
                               const ColourBarsLayout &layout)
    : EditorForm(objectName, caption, clientSize, Placement::DesktopCentre)
{
    MakeLabel(this, "Label4", QStringLiteral("Red"), QRect(8, layout.labelsTop, 20, 13));
    MakeLabel(this, "Label5", QStringLiteral("Green"), QRect(56, layout.labelsTop, 29, 13));
    MakeLabel(this, "Label6", QStringLiteral("Blue"), QRect(104, layout.labelsTop, 21, 13));

    const auto bar = [&](const char *name, int left) {
        return MakeScrollBar(this, name, Qt::Vertical, QRect(left, layout.barsTop, 16, 150), 0,
                             ColourBarMax);
    };
    ScrollBar1 = bar("ScrollBar1", 9);
    ScrollBar2 = bar("ScrollBar2", 57);
    ScrollBar3 = bar("ScrollBar3", 105);

    const auto edit = [&](const char *name, int left) {
        return MakeEdit(this, name, QRect(left, layout.editsTop, 40, 21), QString());
    };
    Edit4 = edit("Edit4", 8);
    Edit5 = edit("Edit5", 56);
    Edit6 = edit("Edit6", 104);

    cmdOK = MakeButton(this, "cmdOK", QStringLiteral("OK"), QRect(8, layout.buttonsTop, 65, 25));
    cmdCancel = MakeButton(this, "cmdCancel", QStringLiteral("Cancel"),
                           QRect(80, layout.buttonsTop, 65, 25));
    cmdWhite =
        MakeButton(this, "cmdWhite", QStringLiteral("White"), QRect(128, layout.whiteTop, 75, 25));
    cmdGray =
        MakeButton(this, "cmdGray", QStringLiteral("Gray"), QRect(128, layout.grayTop, 75, 25));
    cmdBlack =
        MakeButton(this, "cmdBlack", QStringLiteral("Black"), QRect(128, layout.blackTop, 75, 25));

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

    ScrollBar1->setFocus();
}

void ColourBarsForm::FillColours(const std::array<int, 3> &positions)
{
    for (int channel = 0; channel < 3; ++channel)
        ColourBars()[channel]->setValue(positions[channel]);
    for (int channel = 0; channel < 3; ++channel)
        ColourEdits()[channel]->setText(
            platform::IntToText(LevelOfColourBar(ColourBars()[channel]->value())));
}

void ColourBarsForm::ColourBarChanged(int) {}

void ColourBarsForm::ScrollBarChange(int channel)
{
    ColourEdits()[channel]->setText(
        platform::IntToText(LevelOfColourBar(ColourBars()[channel]->value())));
    ColourBarChanged(channel);
}

void ColourBarsForm::EditChange(int channel)
{
    const int level = platform::TextToInt(ColourEdits()[channel]->text());
    ColourBars()[channel]->setValue(ColourBarPosition(level));
}

void ColourBarsForm::SetColourTexts(const QString &text)
{
    for (QLineEdit *edit : ColourEdits())
        edit->setText(text);
}

} // namespace vorn
