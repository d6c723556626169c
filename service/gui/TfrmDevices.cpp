/*
 * Shows the paired devices and the state of the listener for other devices, makes pairing codes
 * and revokes devices. setLanguage stores the language, sets the texts and calls refresh, which
 * reads the configuration, the certificate and devices.sqlite afresh, so nothing is cached between
 * calls. Each table cell carries its device's id, and revokeSelected uses that id to change the
 * database. It then writes a signal file for the running service and refreshes the table.
 */
#include "service/gui/TfrmDevices.h"

#include "service/core/AppPaths.h"
#include "service/core/ServiceConfig.h"
#include "service/gui/GuiTexts.h"
#include "service/lan/DeviceRegistry.h"
#include "service/lan/LanCertificate.h"
#include "service/lan/LanCommands.h"
#include "service/lan/PairingCodes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Sets the object name and returns the widget with its own type, so creating and naming fit into
// one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives minutes in local time: 22:30 UTC appears as 00:30 of the next day at UTC+2. An invalid
// time, one that was never set, gives an empty cell.
QString shown(const QDateTime& when)
{
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}
}   // namespace

TfrmDevices::TfrmDevices(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDevices"));
    setModal(true);
    resize(720, 360);
    m_lblStatus = named(new QLabel(this), "lblStatus");
    m_lblStatus->setWordWrap(true);
    m_lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tblDevices = named(new QTableWidget(0, 5, this), "tblDevices");
    // Whole rows are selected, one at a time, so a selection stands for exactly one device.
    m_tblDevices->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblDevices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tblDevices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblDevices->verticalHeader()->hide();
    m_tblDevices->setWordWrap(false);
    m_tblDevices->horizontalHeader()->setStretchLastSection(true);
    m_lblCode = named(new QLabel(this), "lblCode");
    m_lblCode->setWordWrap(true);
    m_lblCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_btnPair = named(new QPushButton(this), "btnPair");
    m_btnRevoke = named(new QPushButton(this), "btnRevoke");
    m_btnClose = named(new QPushButton(this), "btnClose");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnPair);
    buttons->addWidget(m_btnRevoke);
    buttons->addStretch(1);
    buttons->addWidget(m_btnClose);
    auto* root = new QVBoxLayout(this);
    root->addWidget(m_lblStatus);
    root->addWidget(m_tblDevices, 1);
    root->addWidget(m_lblCode);
    root->addLayout(buttons);

    connect(m_btnPair, &QPushButton::clicked, this, &TfrmDevices::pairDevice);
    connect(m_btnRevoke, &QPushButton::clicked, this, &TfrmDevices::revokeSelected);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Revoke follows the selection; with no row selected it is disabled.
    connect(m_tblDevices, &QTableWidget::itemSelectionChanged, this,
            [this] { m_btnRevoke->setEnabled(!m_tblDevices->selectedItems().isEmpty()); });
    // Comes last because it writes to the table, the labels and the buttons, which must exist by
    // then. It also does the first refresh.
    setLanguage(m_language);
}

void TfrmDevices::setLanguage(int language)
{
    m_language = language;
    const TKqLanguage lng = DialogLanguage(language);
    setWindowTitle(lng.GetCI(TCaption::DevicesTitle));
    m_tblDevices->setHorizontalHeaderLabels(
        {lng.GetCI(TCaption::DevicesNameColumn), lng.GetCI(TCaption::DevicesAddressColumn),
         lng.GetCI(TCaption::DevicesFirstUseColumn), lng.GetCI(TCaption::DevicesLastUseColumn),
         lng.GetCI(TCaption::DevicesJobsColumn)});
    m_btnPair->setText(lng.GetCI(TCaption::DevicesPair));
    m_btnRevoke->setText(lng.GetCI(TCaption::DevicesRevoke));
    m_btnClose->setText(lng.GetCI(TCaption::DevicesClose));
    // A code shown earlier is text in the former language, so it is removed rather than left
    // standing.
    m_lblCode->clear();
    refresh();
}

void TfrmDevices::refresh()
{
    const TKqLanguage lng = DialogLanguage(m_language);
    // A new TServiceConfig is made for each refresh, so that settings saved since the last one are
    // seen.
    const TLanSettings lan = TServiceConfig().lanSettings();
    QString status = lng.GetCI(TCaption::DevicesListenerOff);
    if (lan.on) {
        // The certificate the service serves; its fingerprint is what a person compares on the device.
        QFile pem(lan.certFile.isEmpty() ? SelfSignedCertificatePath(ConfigDir()) : lan.certFile);
        // A file that cannot be opened gives an empty chain, just like one without a certificate;
        // both show "-" as the fingerprint.
        const QList<QSslCertificate> chain = pem.open(QIODevice::ReadOnly)
                                                 ? QSslCertificate::fromData(pem.readAll(), QSsl::Pem)
                                                 : QList<QSslCertificate>();
        const QString fingerprint =
            chain.isEmpty()
                ? QStringLiteral("-")
                : QString::fromLatin1(chain.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        // The digest is written as upper-case byte pairs with colons, such as AB:01:…; the 32
        // bytes of SHA-256 make 95 characters. Only the first certificate of the file counts,
        // which in a chain file is the server's own.
        status =
            lng.GetCI(TCaption::DevicesListenerOn, QHostInfo::localHostName(), QString::number(lan.port), fingerprint);
    }
    // Empties the table before the database is opened, so a failure shows no rows from an earlier
    // read. The reason then goes on a second line of the status text.
    m_tblDevices->setRowCount(0);
    DeviceRegistry registry;
    if (!registry.open(ConfigDir() + QStringLiteral("/devices.sqlite"))) {
        status += u'\n' + lng.GetCI(TCaption::DevicesStoreFailed, registry.errorString());
    } else {
        const QList<TDevice> devices = registry.list();
        m_tblDevices->setRowCount(int(devices.size()));
        for (int row = 0; row < devices.size(); ++row) {
            const TDevice& device = devices.at(row);
            const QStringList cells{device.name, device.lastAddress, shown(device.firstUse), shown(device.lastUse),
                                    QString::number(device.jobs)};
            for (int column = 0; column < cells.size(); ++column) {
                auto* item = new QTableWidgetItem(cells.at(column));
                // The id is stored in every column, so any selected cell of the row identifies the
                // device.
                item->setData(Qt::UserRole, device.id);
                m_tblDevices->setItem(row, column, item);
            }
        }
    }
    m_tblDevices->resizeColumnsToContents();
    m_lblStatus->setText(status);
    // Filling the table drops the old selection, so the button is set again here.
    m_btnRevoke->setEnabled(!m_tblDevices->selectedItems().isEmpty());
}

void TfrmDevices::pairDevice()
{
    const TKqLanguage lng = DialogLanguage(m_language);
    // The folder may not exist yet, and the code is made inside it.
    QDir().mkpath(ConfigDir());
    QString error;
    const std::optional<TPairingCode> code = MakePairingCode(ConfigDir(), QDateTime::currentDateTimeUtc(), &error);
    if (!code) {
        m_lblCode->setText(lng.GetCI(TCaption::DevicesPairFailed, error));
        return;
    }
    // The expiry is shown in local time with seconds. Host name and port go with it, since the
    // person needs them on the other device.
    m_lblCode->setText(lng.GetCI(TCaption::DevicesPairCode, code->code,
                                 code->expires.toLocalTime().toString(QStringLiteral("HH:mm:ss")),
                                 QHostInfo::localHostName(), QString::number(TServiceConfig().lanSettings().port)));
}

void TfrmDevices::revokeSelected()
{
    const QList<QTableWidgetItem*> selected = m_tblDevices->selectedItems();
    if (selected.isEmpty())
        return;
    // A selected row yields several items with the same id, so the first one is enough.
    const qint64 id = selected.first()->data(Qt::UserRole).toLongLong();
    DeviceRegistry registry;
    // The signal is written only after the device was really revoked. With a failed open or
    // revoke, the refresh below shows the table as it still is.
    if (registry.open(ConfigDir() + QStringLiteral("/devices.sqlite")) && registry.revoke(id)) {
        // The running service watches the folder and closes the device's connections.
        QString error;
        WriteFileAtomically(DeviceChangeSignalPath(ConfigDir()),
                            QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8(), true, &error);
    }
    refresh();
}
