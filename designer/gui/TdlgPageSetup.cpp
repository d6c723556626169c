/*
 * Edits a page header through a paper list, two size boxes, an orientation list and preset
 * buttons. Execute shows the header, and only OK copies the controls back into it. A preset takes
 * what is typed now, applies itself with WithPreset and shows the result by the same showHeader.
 * Whichever way the paper changes, paperChosen decides whether the size can be typed or comes from
 * the paper.
 */
#include "designer/gui/TdlgPageSetup.h"

#include "designer/core/NumberLimits.h"
#include "designer/core/PagePresets.h"
#include "designer/gui/DialogButtons.h"
#include "designer/gui/MessageBoxes.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box holds two decimals within kPaperMm, so a header value is rounded or clamped when shown:
// 210.127, if in range, comes back as 210.13.
QDoubleSpinBox* MmBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(limits::kPaperMm.minimum, limits::kPaperMm.maximum);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

}   // namespace

TdlgPageSetup::TdlgPageSetup(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgPageSetup"));
    setWindowTitle(tr("Page setup"));
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("cboPaper"));
    // Rows are added in order of paper number, because the row is later stored as paperSize.
    for (int paper = 0; paper < kPaperSizeCount; ++paper)
        m_paper->addItem(PaperSizeName(paper));
    m_width = MmBox(this, "edtPaperWidth");
    m_length = MmBox(this, "edtPaperLength");
    m_orientation = new QComboBox(this);
    m_orientation->setObjectName(QStringLiteral("cboOrientation"));
    m_orientation->addItems({tr("Portrait"), tr("Landscape")});
    auto* form = new QFormLayout;
    form->addRow(tr("Paper"), m_paper);
    form->addRow(tr("Width"), m_width);
    form->addRow(tr("Length"), m_length);
    form->addRow(tr("Orientation"), m_orientation);

    auto* presets = new QGroupBox(tr("Presets"), this);
    auto* presetGrid = new QGridLayout(presets);
    int n = 0;
    for (const PagePreset& preset : PagePresets()) {
        auto* button = new QPushButton(tr(preset.caption), presets);
        button->setObjectName(QStringLiteral("btnPreset%1").arg(n));
        button->setAutoDefault(false);
        // Four buttons to a row: button 5 goes to row 1, column 1, counted from 0.
        presetGrid->addWidget(button, n / 4, n % 4);
        // The lambda keeps a reference to the preset, so the presets must outlive the dialog.
        connect(button, &QPushButton::clicked, this,
                [this, &preset] { showHeader(WithPreset(typedHeader(), preset)); });
        ++n;
    }

    const TOkCancelRow buttons = MakeOkCancelRow(this);
    // The sizes a shop uses most come first; any other paper below them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(presets);
    layout->addLayout(form);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Connected only after the list is filled and the size boxes exist: adding the first paper
    // already changes the current index, and paperChosen uses both boxes.
    connect(m_paper, &QComboBox::currentIndexChanged, this, &TdlgPageSetup::paperChosen);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TdlgPageSetup::Execute(TemplateHeader& header)
{
    m_header = header;
    showHeader(header);
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    // Reached only on OK; a cancelled dialog leaves the caller's header unchanged.
    header = typedHeader();
    return true;
}

void TdlgPageSetup::showHeader(const TemplateHeader& header)
{
    // Kept whole, so that header fields without a control here come back unchanged from
    // typedHeader.
    m_header = header;
    m_paper->setCurrentIndex(header.paperSize);
    m_width->setValue(header.widthMm);
    m_length->setValue(header.lengthMm);
    m_orientation->setCurrentIndex(header.landscape ? 1 : 0);
    // Called directly because setCurrentIndex sends no signal when the paper stays the same.
    // Coming after the sizes, it also replaces a header size that differs from that of its named
    // paper.
    paperChosen();
}

void TdlgPageSetup::paperChosen()
{
    // A named paper brings its own size; only Custom takes a typed one.
    const int paper = m_paper->currentIndex();
    const bool custom = paper == kPaperCustom;
    m_width->setEnabled(custom);
    m_length->setEnabled(custom);
    const QSizeF size = PaperSizeMm(paper);
    // A paper without a size keeps the numbers shown. Going from a named paper to Custom keeps
    // them too, as a start for typing.
    if (!custom && !size.isEmpty()) {
        m_width->setValue(size.width());
        m_length->setValue(size.height());
    }
}

TemplateHeader TdlgPageSetup::typedHeader() const
{
    // Starts from the header last shown and replaces just the four values that have controls.
    TemplateHeader header = m_header;
    header.paperSize = m_paper->currentIndex();
    header.widthMm = m_width->value();
    header.lengthMm = m_length->value();
    header.landscape = m_orientation->currentIndex() == 1;
    return header;
}
