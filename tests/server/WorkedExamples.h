#pragma once

#include <QString>

// The two example jobs every integrator starts from (aliases Counter and Kitchen).
inline const QString kReceiptExample = QStringLiteral(
    "QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 1024"
    "&horizontalline|5|14|70|1|#000000&rectangle|5|17|30|20|FFFFFF|1|000000&qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024"
    "&barcode|5|40|6|40|2|0|0|#000000|#FFFFFF|ABC-123");
inline const QString kTicketExample = QStringLiteral(
    "QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7&label|Arial|10|#000000|||Noodles |x2"
    "&qrcode|Arial|10|#000000|||Scan: |3|#000000|#FFFFFF|ORDER-1024&label|Arial|10|#000000|||Thank you");
