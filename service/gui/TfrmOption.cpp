/*
 * Settings dialog of the print service: at each show it loads the stored options into its widgets,
 * and it writes them back only on Save. Between the two the widgets alone hold the edits, so
 * closing the dialog drops them. Save checks the network fields first, then applies everything to
 * one configuration object, writes it, and restarts the listener for other devices if its settings
 * changed or it is not up. The dialog's language index is shared state: setLanguage stores it, and
 * the later messages, the file picker and the devices dialog use it.
 */
#include "service/gui/TfrmOption.h"

#include "service/core/ServiceConfig.h"
#include "service/gui/AutoRun.h"
#include "service/gui/GuiTexts.h"
#include "service/gui/MessageBoxes.h"
#include "service/gui/OptionSettings.h"
#include "service/gui/TfrmDevices.h"
#include "service/server/TServiceHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Sets the object name and hands back the same pointer with its own type, so that a widget can be
// created, named and stored in a typed member in one expression. The name is read as Latin-1.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The addresses a device can reach this machine at now; loopback and link-local IPv6 (which
// needs an interface named) are left out.
QStringList MachineAddresses()
{
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal()))
            continue;
        addresses << address.toString();
    }
    return addresses;
}
}   // namespace

// Builds the widgets, lays them out and connects them, but reads no stored settings; FormShow does
// that. The Chinese captions set here stand until setLanguage replaces them.
TfrmOption::TfrmOption(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("选项"));
    setFixedSize(560, 580);
    setModal(true);

    // The widgets start as children of the dialog, which deletes them with itself. Those placed in
    // the grid of a group box below become children of that group box, so no member pointer needs
    // deleting by hand.
    m_lblAutoRun = named(new QLabel(QStringLiteral("随系统自动启动："), this), "lblAutoRun");
    m_chkAutoRun = named(new QCheckBox(QStringLiteral("自动启动"), this), "chkAutoRun");
    m_lblServerPort = named(new QLabel(QStringLiteral("打印服务端口："), this), "lblServerPort");
    m_edtServerPort = named(new QLineEdit(QString::number(kDefaultServerPort), this), "edtServerPort");
    m_lblAutoStart = named(new QLabel(QStringLiteral("自动启动打印服务："), this), "lblAutoStart");
    m_chkAutoStart = named(new QCheckBox(QStringLiteral("自动启动"), this), "chkAutoStart");
    m_btnSave = named(new QPushButton(QStringLiteral("保存(&S)"), this), "btnSave");
    m_btnClose = named(new QPushButton(QStringLiteral("关闭(&C)"), this), "btnClose");
    m_btnDevices = named(new QPushButton(QStringLiteral("设备…"), this), "btnDevices");
    m_lblLogs = named(new QLabel(QStringLiteral("设置消息："), this), "lblLogs");
    m_memLogs = named(new QPlainTextEdit(this), "memLogs");
    m_memLogs->setReadOnly(true);
    m_memLogs->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memLogs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memLogs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The palette is changed in a copy and set back, as the widget gives only read access to its
    // own. Base is the background behind the text.
    QPalette logPalette = m_memLogs->palette();
    logPalette.setColor(QPalette::Base, QColor(250, 250, 250));
    m_memLogs->setPalette(logPalette);

    // [Security]: the sites allowed and those refused, each with Remove, and what other sites get.
    m_lblUnknownOrigins = named(new QLabel(QStringLiteral("其他网站："), this), "lblUnknownOrigins");
    // The order of these three items matters: setLanguage renames them by the positions 0, 1 and
    // 2. Loading and saving go by the item data instead, so a change of language leaves the chosen
    // rule as it is.
    m_cmbUnknownOrigins = named(new QComboBox(this), "cmbUnknownOrigins");
    // Item data: the config.ini words.
    m_cmbUnknownOrigins->addItem(QStringLiteral("可以打印"), QStringLiteral("allow"));
    m_cmbUnknownOrigins->addItem(QStringLiteral("每个新网站都询问"), QStringLiteral("ask"));
    m_cmbUnknownOrigins->addItem(QStringLiteral("不能打印"), QStringLiteral("deny"));
    m_lblAllowedOrigins = named(new QLabel(QStringLiteral("允许："), this), "lblAllowedOrigins");
    m_lstAllowedOrigins = named(new QListWidget(this), "lstAllowedOrigins");
    m_lstAllowedOrigins->setFixedHeight(44);
    m_btnRemoveOrigin = named(new QPushButton(QStringLiteral("移除"), this), "btnRemoveOrigin");
    m_lblDeniedOrigins = named(new QLabel(QStringLiteral("已拒绝："), this), "lblDeniedOrigins");
    m_lstDeniedOrigins = named(new QListWidget(this), "lstDeniedOrigins");
    m_lstDeniedOrigins->setFixedHeight(44);
    m_btnRemoveDeniedOrigin = named(new QPushButton(QStringLiteral("移除"), this), "btnRemoveDeniedOrigin");
    m_edtOrigin = named(new QLineEdit(this), "edtOrigin");
    m_edtOrigin->setPlaceholderText(QStringLiteral("https://pos.example.com 或 https://*.example.com"));
    m_btnAddOrigin = named(new QPushButton(QStringLiteral("添加"), this), "btnAddOrigin");
    m_grpSecurity = named(new QGroupBox(QStringLiteral("允许打印的网站"), this), "grpSecurity");
    // Four columns: each list with its Remove button beside it, twice. The labels span two
    // columns, and only the list columns 0 and 2 stretch, so the two lists share the spare width
    // equally.
    auto* securityGrid = new QGridLayout(m_grpSecurity);
    securityGrid->setContentsMargins(8, 2, 8, 4);
    securityGrid->setVerticalSpacing(3);
    securityGrid->addWidget(m_lblAllowedOrigins, 0, 0, 1, 2);
    securityGrid->addWidget(m_lblDeniedOrigins, 0, 2, 1, 2);
    securityGrid->addWidget(m_lstAllowedOrigins, 1, 0);
    securityGrid->addWidget(m_btnRemoveOrigin, 1, 1, Qt::AlignTop);
    securityGrid->addWidget(m_lstDeniedOrigins, 1, 2);
    securityGrid->addWidget(m_btnRemoveDeniedOrigin, 1, 3, Qt::AlignTop);
    securityGrid->addWidget(m_edtOrigin, 2, 0, 1, 3);
    securityGrid->addWidget(m_btnAddOrigin, 2, 3);
    auto* unknownRow = new QHBoxLayout;
    unknownRow->addWidget(m_lblUnknownOrigins);
    unknownRow->addWidget(m_cmbUnknownOrigins, 1);
    securityGrid->addLayout(unknownRow, 3, 0, 1, 4);
    securityGrid->setColumnStretch(0, 1);
    securityGrid->setColumnStretch(2, 1);

    // [Network]: the listener for other devices, with the devices paired to it.
    m_grpNetwork = named(new QGroupBox(QStringLiteral("其他设备打印"), this), "grpNetwork");
    m_chkLan = named(new QCheckBox(QStringLiteral("允许已配对的手机和平板打印（TLS）"), this), "chkLan");
    m_lblLanPort = named(new QLabel(QStringLiteral("端口："), this), "lblLanPort");
    m_spnLanPort = named(new QSpinBox(this), "spnLanPort");
    // The range has to be set before the value, because a new spin box ends at 99 and would cut a
    // higher port down to that. Later calls to setValue are clamped too: 0 would show as 1.
    m_spnLanPort->setRange(1, 65535);
    m_spnLanPort->setValue(TLanSettings::kDefaultPort);
    m_lblLanAddress = named(new QLabel(QStringLiteral("监听地址："), this), "lblLanAddress");
    m_cmbLanAddress = named(new QComboBox(this), "cmbLanAddress");
    m_cmbLanAddress->setEditable(true);
    // Typed text must not become an item. Such an item would carry no data, and shownNetworkValues
    // would then read a typed address as the empty one, which stands for every interface.
    m_cmbLanAddress->setInsertPolicy(QComboBox::NoInsert);
    // The width follows the minimum of 20 characters set below and not the longest entry, so a
    // long IPv6 address does not widen the box.
    m_cmbLanAddress->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmbLanAddress->setMinimumContentsLength(20);
    m_lblCertFile = named(new QLabel(QStringLiteral("证书："), this), "lblCertFile");
    m_edtCertFile = named(new QLineEdit(this), "edtCertFile");
    m_btnCertFile = named(new QPushButton(QStringLiteral("浏览…"), this), "btnCertFile");
    m_lblKeyFile = named(new QLabel(QStringLiteral("私钥："), this), "lblKeyFile");
    m_edtKeyFile = named(new QLineEdit(this), "edtKeyFile");
    m_btnKeyFile = named(new QPushButton(QStringLiteral("浏览…"), this), "btnKeyFile");
    auto* networkGrid = new QGridLayout(m_grpNetwork);
    networkGrid->setContentsMargins(8, 2, 8, 4);
    networkGrid->setVerticalSpacing(3);
    networkGrid->addWidget(m_chkLan, 0, 0, 1, 4);
    networkGrid->addWidget(m_lblLanPort, 1, 0, Qt::AlignRight);
    networkGrid->addWidget(m_spnLanPort, 1, 1);
    networkGrid->addWidget(m_btnDevices, 1, 2, Qt::AlignLeft);
    networkGrid->addWidget(m_lblLanAddress, 2, 0, Qt::AlignRight);
    networkGrid->addWidget(m_cmbLanAddress, 2, 1, 1, 2);
    networkGrid->addWidget(m_lblCertFile, 3, 0, Qt::AlignRight);
    networkGrid->addWidget(m_edtCertFile, 3, 1, 1, 2);
    networkGrid->addWidget(m_btnCertFile, 3, 3);
    networkGrid->addWidget(m_lblKeyFile, 4, 0, Qt::AlignRight);
    networkGrid->addWidget(m_edtKeyFile, 4, 1, 1, 2);
    networkGrid->addWidget(m_btnKeyFile, 4, 3);
    networkGrid->setColumnStretch(2, 1);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(14);
    fields->addWidget(m_lblAutoRun, 0, 0, Qt::AlignRight);
    fields->addWidget(m_chkAutoRun, 0, 1);
    fields->addWidget(m_lblServerPort, 1, 0, Qt::AlignRight);
    fields->addWidget(m_edtServerPort, 1, 1);
    fields->addWidget(m_lblAutoStart, 2, 0, Qt::AlignRight);
    fields->addWidget(m_chkAutoStart, 2, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnSave);
    buttons->addWidget(m_btnClose);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 16);
    root->addLayout(fields);
    root->addWidget(m_grpSecurity);
    root->addWidget(m_grpNetwork);
    root->addLayout(buttons);
    root->addWidget(m_lblLogs);
    // Only the log has a stretch factor, so it takes the height that the other rows leave of the
    // fixed dialog size.
    root->addWidget(m_memLogs, 1);

    connect(m_btnSave, &QPushButton::clicked, this, &TfrmOption::btnSaveClick);
    connect(m_btnClose, &QPushButton::clicked, this, &TfrmOption::btnCloseClick);
    connect(m_btnAddOrigin, &QPushButton::clicked, this, &TfrmOption::addOrigin);
    // Each click makes a new devices dialog that deletes itself when closed. open() returns at
    // once, so the dialog must live on the heap, and it gets the language in use at the time of
    // the click.
    connect(m_btnDevices, &QPushButton::clicked, this, [this] {
        auto* devices = new TfrmDevices(this);
        devices->setAttribute(Qt::WA_DeleteOnClose);
        devices->setLanguage(m_language);
        devices->open();
    });
    connect(m_btnCertFile, &QPushButton::clicked, this, [this] { browseFile(m_edtCertFile); });
    connect(m_btnKeyFile, &QPushButton::clicked, this, [this] { browseFile(m_edtKeyFile); });
    connect(m_edtOrigin, &QLineEdit::returnPressed, this, &TfrmOption::addOrigin);
    // Deleting an item also takes it out of its list widget. With nothing selected currentItem()
    // is null and the delete does nothing. The stored rules stay unchanged until Save.
    connect(m_btnRemoveOrigin, &QPushButton::clicked, this, [this] { delete m_lstAllowedOrigins->currentItem(); });
    // A refused site taken off the list is treated as any other site again (asked, allowed or denied).
    connect(m_btnRemoveDeniedOrigin, &QPushButton::clicked, this, [this] { delete m_lstDeniedOrigins->currentItem(); });
}

// Moves the typed site to the allowed list: it is normalized, taken off the refused list, then
// added unless already there. A site that was refused thus ends up in the allowed list alone, and
// adding the same site twice leaves one entry.
void TfrmOption::addOrigin()
{
    // Kept as the browser sends it, so that it matches; a text that is no origin stays to be corrected.
    const QString origin = NormalizedOrigin(m_edtOrigin->text());
    if (origin.isEmpty()) {
        m_edtOrigin->selectAll();
        return;
    }
    // findItems returns its own list of pointers, so deleting the items does not disturb the loop.
    for (QListWidgetItem* refused : m_lstDeniedOrigins->findItems(origin, Qt::MatchExactly))
        delete refused;
    if (m_lstAllowedOrigins->findItems(origin, Qt::MatchExactly).isEmpty())
        m_lstAllowedOrigins->addItem(origin);
    m_edtOrigin->clear();
}

// Lets the user pick a file for the given field. The picker opens in the folder of the path
// already entered, so /etc/print/cert.pem starts it in /etc/print; an empty field leaves the start
// folder to Qt. Cancelling returns an empty string and the field keeps its text.
void TfrmOption::browseFile(QLineEdit* edit)
{
    const QString start = edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).absolutePath();
    const QString chosen =
        QFileDialog::getOpenFileName(this, DialogLanguage(m_language).GetCI(TCaption::OptionChooseFile), start,
                                     QStringLiteral("PEM (*.pem *.crt *.cer *.key);;* (*)"));
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

// Fills the network fields, rebuilding the address list each time because the machine's addresses
// can change between two shows. shownNetworkValues is the way back.
void TfrmOption::showNetworkValues(const TNetworkValues& values)
{
    m_chkLan->setChecked(values.on);
    m_spnLanPort->setValue(values.port);
    // Item data: what LanAddress stores; the first item is every interface.
    const QString all = DialogLanguage(m_language).GetCI(TCaption::OptionLanAllInterfaces);
    m_cmbLanAddress->clear();
    m_cmbLanAddress->addItem(all, QString());
    for (const QString& address : MachineAddresses())
        m_cmbLanAddress->addItem(address, address);
    // A stored address the machine does not have at the moment is not among the items, so findData
    // gives -1. It is then shown as typed text, and saving again keeps it instead of switching to
    // another address.
    const int shown = m_cmbLanAddress->findData(values.address);
    if (shown >= 0)
        m_cmbLanAddress->setCurrentIndex(shown);
    else
        m_cmbLanAddress->setEditText(values.address);
    m_edtCertFile->setText(values.certFile);
    m_edtKeyFile->setText(values.keyFile);
}

// Reads the network fields back without checking them; btnSaveClick passes the result to
// CheckNetworkValues.
TNetworkValues TfrmOption::shownNetworkValues() const
{
    TNetworkValues values;
    values.on = m_chkLan->isChecked();
    values.port = m_spnLanPort->value();
    const QString typed = m_cmbLanAddress->currentText().trimmed();
    const int item = m_cmbLanAddress->findText(typed);
    values.address = item >= 0 ? m_cmbLanAddress->itemData(item).toString() : typed;
    values.certFile = m_edtCertFile->text().trimmed();
    values.keyFile = m_edtKeyFile->text().trimmed();
    return values;
}

// Restarts the listener and returns one line for the log. Only an error from restartLan sets
// *failed; a service that is not started and a listener that is off are normal results. The
// pointer must not be null, as it is written at once.
QString TfrmOption::restartListener(bool* failed)
{
    *failed = false;
    const TKqLanguage lng = DialogLanguage(m_language);
    // Without a running service there is nothing to restart, so the host is left alone and the
    // line only tells the user so.
    if (!m_host || !m_host->isStarted())
        return lng.GetCI(TCaption::OptionLanAtStart);
    const QString error = m_host->restartLan();
    if (!error.isEmpty()) {
        *failed = true;
        return lng.GetCI(TCaption::OptionLanFailed, error);
    }
    // No error and port 0 together mean that the listener is off, which is reported as a state and
    // not as a failure.
    if (m_host->lanPort() == 0)
        return lng.GetCI(TCaption::OptionLanOff);
    return lng.GetCI(TCaption::OptionLanListening, QString::number(m_host->lanPort()), m_host->lanFingerprint());
}

// Puts the captions in the given language and keeps the index for texts made later. It may be
// called before the first show, when the address box has no items yet.
void TfrmOption::setLanguage(int p_intLanguage)
{
    m_language = p_intLanguage;
    const TKqLanguage lng = DialogLanguage(p_intLanguage);
    setWindowTitle(lng.GetCI(TCaption::OptionTitle));
    m_grpSecurity->setTitle(lng.GetCI(TCaption::OptionSecurityGroup));
    m_lblAllowedOrigins->setText(lng.GetCI(TCaption::OptionAllowedLabel));
    m_lblDeniedOrigins->setText(lng.GetCI(TCaption::OptionDeniedLabel));
    m_btnRemoveOrigin->setText(lng.GetCI(TCaption::OptionOriginRemove));
    m_btnRemoveDeniedOrigin->setText(lng.GetCI(TCaption::OptionOriginRemove));
    m_btnAddOrigin->setText(lng.GetCI(TCaption::OptionOriginAdd));
    m_edtOrigin->setPlaceholderText(lng.GetCI(TCaption::OptionOriginHint));
    m_lblUnknownOrigins->setText(lng.GetCI(TCaption::OptionUnknownLabel));
    m_cmbUnknownOrigins->setItemText(0, lng.GetCI(TCaption::OptionUnknownAllow));
    m_cmbUnknownOrigins->setItemText(1, lng.GetCI(TCaption::OptionUnknownAsk));
    m_cmbUnknownOrigins->setItemText(2, lng.GetCI(TCaption::OptionUnknownDeny));
    m_lblAutoRun->setText(lng.GetCI(TCaption::OptionAutoRunLabel));
    m_chkAutoRun->setText(lng.GetCI(TCaption::OptionAutoRunCheck));
    m_lblServerPort->setText(lng.GetCI(TCaption::OptionServerPortLabel));
    m_lblAutoStart->setText(lng.GetCI(TCaption::OptionAutoStartLabel));
    m_chkAutoStart->setText(lng.GetCI(TCaption::OptionAutoStartCheck));
    m_btnSave->setText(lng.GetCI(TCaption::OptionSave));
    m_btnClose->setText(lng.GetCI(TCaption::OptionClose));
    m_btnDevices->setText(lng.GetCI(TCaption::OptionDevicesButton));
    m_lblLogs->setText(lng.GetCI(TCaption::OptionLogsLabel));
    m_grpNetwork->setTitle(lng.GetCI(TCaption::OptionNetworkGroup));
    m_chkLan->setText(lng.GetCI(TCaption::OptionLanCheck));
    m_lblLanPort->setText(lng.GetCI(TCaption::OptionLanPortLabel));
    m_lblLanAddress->setText(lng.GetCI(TCaption::OptionLanAddressLabel));
    if (m_cmbLanAddress->count() > 0) {
        // Index 0 alone does not prove that all interfaces are chosen: setEditText changes the
        // text and leaves the index where it was, so a stored address missing from the list is
        // shown with index 0. The text is therefore compared as well, and this has to happen
        // before setItemText changes the old caption.
        const bool allShown =
            m_cmbLanAddress->currentIndex() == 0 && m_cmbLanAddress->currentText() == m_cmbLanAddress->itemText(0);
        m_cmbLanAddress->setItemText(0, lng.GetCI(TCaption::OptionLanAllInterfaces));
        if (allShown)
            m_cmbLanAddress->setEditText(m_cmbLanAddress->itemText(0));
    }
    m_lblCertFile->setText(lng.GetCI(TCaption::OptionCertFileLabel));
    m_lblKeyFile->setText(lng.GetCI(TCaption::OptionKeyFileLabel));
    m_btnCertFile->setText(lng.GetCI(TCaption::OptionBrowse));
    m_btnKeyFile->setText(lng.GetCI(TCaption::OptionBrowse));
    m_edtCertFile->setPlaceholderText(lng.GetCI(TCaption::OptionCertHint));
    m_edtKeyFile->setPlaceholderText(lng.GetCI(TCaption::OptionCertHint));
}

void TfrmOption::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading the stored values then would overwrite edits not yet saved.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// Loads the stored values into the widgets. The same dialog object can be shown many times, so the
// lists are emptied before they are filled. The log is not cleared here: messages of the last Save
// stay until the next one.
void TfrmOption::FormShow()
{
    const TServiceConfig config;
    const TOptionValues values = LoadOptionValues(config, TAutoRun());
    showNetworkValues(LoadNetworkValues(config));
    m_edtServerPort->setText(values.serverPort);
    m_chkAutoRun->setChecked(values.autoRun);
    m_chkAutoStart->setChecked(values.autoStart);
    m_lstAllowedOrigins->clear();
    m_lstAllowedOrigins->addItems(values.originRules.allowed);
    m_lstDeniedOrigins->clear();
    m_lstDeniedOrigins->addItems(values.originRules.denied);
    // The rule is turned into its config.ini word and looked up in the item data, so the lookup
    // works in every language.
    m_cmbUnknownOrigins->setCurrentIndex(m_cmbUnknownOrigins->findData(UnknownOriginsText(values.originRules.unknown)));
    m_edtOrigin->clear();
}

// Saves in a fixed order: check, apply, write the file, restart the listener, report. Each failing
// step shows a warning and returns, so the closing message appears only when all went through. The
// dialog stays open in either case.
void TfrmOption::btnSaveClick()
{
    m_memLogs->clear();
    const TKqLanguage lng = DialogLanguage(m_language);
    // Nothing is saved while [Network] holds a value the service would refuse.
    const TNetworkValues network = shownNetworkValues();
    if (const std::optional<TNetworkProblem> problem = CheckNetworkValues(network, lng)) {
        m_memLogs->appendPlainText(problem->text);
        MessageBoxes::Show(this, QMessageBox::Warning, lng.GetSI(TMessage::WarningTitle), problem->text);
        // The casts give the branches one common type, which the conditional operator needs for
        // different widget classes. A problem in none of the three named fields puts the focus on
        // the private key field.
        QWidget* field = problem->field == TNetworkProblem::Port       ? static_cast<QWidget*>(m_spnLanPort)
                         : problem->field == TNetworkProblem::Address  ? static_cast<QWidget*>(m_cmbLanAddress)
                         : problem->field == TNetworkProblem::CertFile ? static_cast<QWidget*>(m_edtCertFile)
                                                                       : static_cast<QWidget*>(m_edtKeyFile);
        field->setFocus();
        return;
    }
    TServiceConfig config;
    TOriginRules rules;
    for (int i = 0; i < m_lstAllowedOrigins->count(); ++i)
        rules.allowed << m_lstAllowedOrigins->item(i)->text();
    for (int i = 0; i < m_lstDeniedOrigins->count(); ++i)
        rules.denied << m_lstDeniedOrigins->item(i)->text();
    // The item data is parsed, not the visible text. If that yields no value, the rule becomes
    // Allow.
    rules.unknown = ParseUnknownOrigins(m_cmbUnknownOrigins->currentData().toString()).value_or(TUnknownOrigins::Allow);
    // The values are matched by position, so their order must follow the members of TOptionValues.
    // The port goes in as the text typed, not yet converted to a number.
    const TOptionValues values{m_chkAutoRun->isChecked(), m_edtServerPort->text(), m_chkAutoStart->isChecked(), rules};
    // These lines reach the log before the file is written; if save() then fails, its error
    // follows below them.
    for (const QString& line : ApplyOptionValues(values, config, TAutoRun(), lng))
        m_memLogs->appendPlainText(line);
    // The result is only remembered here, because the listener is not to be restarted until the
    // file has been written.
    const bool networkChanged = ApplyNetworkValues(network, config);
    if (!config.save()) {
        // Never report a settings file that was not written as saved.
        m_memLogs->appendPlainText(config.errorString());
        MessageBoxes::Show(this, QMessageBox::Warning, lng.GetSI(TMessage::WarningTitle), config.errorString());
        return;
    }
    // Saved again unchanged while the listener is not up (a port that was taken): another try.
    const bool retry = network.on && m_host && m_host->isStarted() && m_host->lanPort() == 0;
    // Suppose the port was taken at the first Save and has been freed since: a second Save finds
    // networkChanged false but lanPort() 0, so retry starts the listener. With the listener
    // switched off and nothing changed, neither holds and no restart takes place.
    if (networkChanged || retry) {
        bool failed = false;
        const QString line = restartListener(&failed);
        m_memLogs->appendPlainText(line);
        if (failed) {
            // The settings are already written at this point; the return only keeps the message
            // that all is saved from following the warning.
            MessageBoxes::Show(this, QMessageBox::Warning, lng.GetSI(TMessage::WarningTitle), line);
            return;
        }
    }
    MessageBoxes::Show(this, QMessageBox::Information, lng.GetSI(TMessage::MessageTitle),
                       lng.GetSI(TMessage::OptionsSaved));
}

void TfrmOption::btnCloseClick()
{
    // Closes the dialog without writing anything. Unsaved edits remain in the widgets only until
    // FormShow reloads them at the next show.
    reject();
}
