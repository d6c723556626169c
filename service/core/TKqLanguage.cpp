/*
 * Supplies the program's texts in seven languages. Each language is a constant table of captions
 * and messages; choosing one copies the whole table into a TKqLanguage object and then puts the
 * website name into the caption that asks for it. Lookups by item number read these copies and not
 * the tables, so a text fetched earlier keeps its old language until it is fetched again. Messages
 * with numbered placeholders are templates, which Replace completes with the values of the moment.
 */
#include "service/core/TKqLanguage.h"

namespace {

// One language: the caption items and the message items, one row per item number (TCaption
// and TMessage name the numbers in use). Unused numbers hold an empty text. "{site}" in
// caption 5 stands for MakerWebsiteName().
struct LanguageTable
{
    // A row belongs to a number by its position alone; the numbers in the comments beside the rows
    // are not checked by the compiler. If row 6 were left out, the text of caption 7 would appear
    // as caption 6 and so on to the end, and the last element would silently become a null
    // pointer. New rows therefore go at the end, or into an unused number, in each of the seven
    // tables.
    std::array<const char16_t*, TKqLanguage::kCaptionCount> captions;
    // A translation may move "{0}", "{1}" and the others within its sentence, because Replace
    // finds them by number and not by order. It must keep the same numbers with the same meaning,
    // since the caller passes one argument list whatever the language is.
    std::array<const char16_t*, TKqLanguage::kMessageCount> messages;
};

// Language 1. Captions 21 to 27 name the languages in another order than kLanguages: caption 21
// (English) belongs to language 3, 22 to language 1 and 23 to language 2; only from 24 to 27 is
// the language number the caption number minus 20. Code that ties these captions to ChangeTo needs
// that mapping. The letter after "&" is the access key in a Qt menu or button text, written in
// brackets because the Chinese words have no Latin letters.
constexpr LanguageTable kChineseSimplified{
    {
        /*  0 */ u"系统(&S)",
        /*  1 */ u"启动打印服务(&S)",
        /*  2 */ u"停止打印服务(&T)",
        /*  3 */ u"退出(&Q)",
        /*  4 */ u"帮助(&H)",
        /*  5 */ u"访问 {site}(&F)",
        /*  6 */ u"",
        /*  7 */ u"关于(&T)",
        /*  8 */ u"关于",
        /*  9 */ u"软件名称：",
        /* 10 */ u"软件平台：",
        /* 11 */ u"软件版本：",
        /* 12 */ u"Quenvo网站：",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"语言(&L)",
        /* 21 */ u"英文(&E)",
        /* 22 */ u"中文简体(&C)",
        /* 23 */ u"中文繁体(&T)",
        /* 24 */ u"俄文(&R)",
        /* 25 */ u"日文(&J)",
        /* 26 */ u"德文(&G)",
        /* 27 */ u"法文(&F)",
        /* 28 */ u"关闭(&C)",
        /* 29 */ u"显示主窗口(&V)",
        /* 30 */ u"",
        /* 31 */ u"打印关联关系(&R)",
        /* 32 */ u"打印关联关系",
        /* 33 */ u"添加打印关联关系",
        /* 34 */ u"打印别名：",
        /* 35 */ u"打印机名称：",
        /* 36 */ u"删除(&D)",
        /* 37 */ u"清空(&C)",
        /* 38 */ u"添加关联关系(&A)",
        /* 39 */ u"关闭(&E)",
        /* 40 */ u"模式：WebSocket",
        /* 41 */ u"随系统自动启动：",
        /* 42 */ u"自动启动",
        /* 43 */ u"打印服务端口：",
        /* 44 */ u"自动启动打印服务：",
        /* 45 */ u"保存(&S)",
        /* 46 */ u"关闭(&C)",
        /* 47 */ u"设置消息：",
        /* 48 */ u"选项",
        /* 49 */ u"设置(&C)",
        /* 50 */ u"选项(&O)",
        /* 51 */ u"自动运行",
    },
    {
        /*  0 */ u"消息",
        /*  1 */ u"警告",
        /*  2 */ u"[{0}]{1}/{2}：PrintReceipt任务开始...",
        /*  3 */ u"[{0}]{1}/{2}：PrintReceipt任务打印完成.",
        /*  4 */ u"[{0}]{1}/{2}：打印失败，返回值-2，错误信息：格式错误：{3}",
        /*  5 */ u"[{0}]{1}/{2}：打印失败，返回值-3，错误信息：数据错误：{3}",
        /*  6 */ u"[{0}]{1}/{2}：打印错误：{3}",
        /*  7 */ u"[{0}]{1}/{2}：PrintTicket任务开始...",
        /*  8 */ u"[{0}]{1}/{2}：PrintTicket任务打印完成.",
        /*  9 */ u"[{0}]{1}/{2}：已连接.",
        /* 10 */ u"[{0}]{1}/{2}：已断开.",
        /* 11 */ u"打印服务[{0}]已启动...",
        /* 12 */ u"[{0}]打印服务[{1}]已启动...",
        /* 13 */ u"",
        /* 14 */ u"消息",
        /* 15 */ u"打印服务[{0}]已停止.",
        /* 16 */ u"[{0}]打印服务[{1}]已停止.",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"本软件版本已较旧，请从官网下载新版本！",
        /* 21 */ u"打印服务正在运行中，如果退出，将无法正常打印。你确定要退出吗？",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"当前时间：",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Language 2. This is a full table of its own and not a conversion of the simplified one, because
// words differ as well as characters: printing is 列印 here and 打印 there. No table falls back on
// another, so a text changed in one language has to be changed by hand in the others.
constexpr LanguageTable kChineseTraditional{
    {
        /*  0 */ u"系統(&S)",
        /*  1 */ u"啟動列印服務(&S)",
        /*  2 */ u"停止列印服務(&T)",
        /*  3 */ u"結束(&Q)",
        /*  4 */ u"說明(&H)",
        /*  5 */ u"造訪 {site}(&F)",
        /*  6 */ u"",
        /*  7 */ u"關於(&T)",
        /*  8 */ u"關於",
        /*  9 */ u"軟體名稱：",
        /* 10 */ u"軟體平台：",
        /* 11 */ u"軟體版本：",
        /* 12 */ u"Quenvo網站：",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"語言(&L)",
        /* 21 */ u"英文(&E)",
        /* 22 */ u"中文簡體(&C)",
        /* 23 */ u"中文繁體(&T)",
        /* 24 */ u"俄文(&R)",
        /* 25 */ u"日文(&J)",
        /* 26 */ u"德文(&G)",
        /* 27 */ u"法文(&F)",
        /* 28 */ u"關閉(&C)",
        /* 29 */ u"顯示主視窗(&V)",
        /* 30 */ u"",
        /* 31 */ u"列印關聯關係(&R)",
        /* 32 */ u"列印關聯關係",
        /* 33 */ u"新增列印關聯關係",
        /* 34 */ u"列印別名：",
        /* 35 */ u"印表機名稱：",
        /* 36 */ u"刪除(&D)",
        /* 37 */ u"清空(&C)",
        /* 38 */ u"新增關聯關係(&A)",
        /* 39 */ u"關閉(&E)",
        /* 40 */ u"模式：WebSocket",
        /* 41 */ u"隨系統自動啟動：",
        /* 42 */ u"自動啟動",
        /* 43 */ u"列印服務連接埠：",
        /* 44 */ u"自動啟動列印服務：",
        /* 45 */ u"儲存(&S)",
        /* 46 */ u"關閉(&C)",
        /* 47 */ u"設定訊息：",
        /* 48 */ u"選項",
        /* 49 */ u"設定(&C)",
        /* 50 */ u"選項(&O)",
        /* 51 */ u"自動執行",
    },
    {
        /*  0 */ u"訊息",
        /*  1 */ u"警告",
        /*  2 */ u"[{0}]{1}/{2}：PrintReceipt任務開始...",
        /*  3 */ u"[{0}]{1}/{2}：PrintReceipt任務列印完成.",
        /*  4 */ u"[{0}]{1}/{2}：列印失敗，傳回值-2，錯誤訊息：格式錯誤：{3}",
        /*  5 */ u"[{0}]{1}/{2}：列印失敗，傳回值-3，錯誤訊息：資料錯誤：{3}",
        /*  6 */ u"[{0}]{1}/{2}：列印錯誤：{3}",
        /*  7 */ u"[{0}]{1}/{2}：PrintTicket任務開始...",
        /*  8 */ u"[{0}]{1}/{2}：PrintTicket任務列印完成.",
        /*  9 */ u"[{0}]{1}/{2}：已連線.",
        /* 10 */ u"[{0}]{1}/{2}：已中斷連線.",
        /* 11 */ u"列印服務[{0}]已啟動...",
        /* 12 */ u"[{0}]列印服務[{1}]已啟動...",
        /* 13 */ u"",
        /* 14 */ u"訊息",
        /* 15 */ u"列印服務[{0}]已停止.",
        /* 16 */ u"[{0}]列印服務[{1}]已停止.",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"本軟體版本已較舊，請從官網下載新版本！",
        /* 21 */ u"列印服務正在執行中，如果結束，將無法正常列印。您確定要結束嗎？",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"目前時間：",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Language 3, also the one AlreadyRunningText uses for an unknown language number. Some texts
// occur twice, with an access key and without: captions 7 and 8, 31 and 32, 50 and 48. They are
// separate rows, so a new wording has to go into both. Message 21 is written as two literals
// without a comma between them, which the compiler joins into one row; a comma there would make
// two rows and shift the ones after it.
constexpr LanguageTable kEnglish{
    {
        /*  0 */ u"System(&S)",
        /*  1 */ u"Start Print Service(&S)",
        /*  2 */ u"Stop Print Service(&T)",
        /*  3 */ u"Quit(&Q)",
        /*  4 */ u"Help(&H)",
        /*  5 */ u"Visit {site}(&F)",
        /*  6 */ u"",
        /*  7 */ u"About(&T)",
        /*  8 */ u"About",
        /*  9 */ u"Software Name:",
        /* 10 */ u"Software Platform:",
        /* 11 */ u"Software Version:",
        /* 12 */ u"Quenvo Website:",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"Language(&L)",
        /* 21 */ u"English(&E)",
        /* 22 */ u"Chinese Simplified(&C)",
        /* 23 */ u"Chinese Traditional(&T)",
        /* 24 */ u"Russian(R)",
        /* 25 */ u"Japanese(&J)",
        /* 26 */ u"German(&G)",
        /* 27 */ u"French(&F)",
        /* 28 */ u"Close(&C)",
        /* 29 */ u"Show Main Window(&V)",
        /* 30 */ u"",
        /* 31 */ u"Print Association Relationship(&R)",
        /* 32 */ u"Print Association Relationship",
        /* 33 */ u"Add Print Association",
        /* 34 */ u"Print Alias:",
        /* 35 */ u"Printer Name:",
        /* 36 */ u"Delete(&D)",
        /* 37 */ u"Clear(&C)",
        /* 38 */ u"Add(&A)",
        /* 39 */ u"Close(&E)",
        /* 40 */ u"model: websocket",
        /* 41 */ u"Auto Run Self:",
        /* 42 */ u"Auto Start",
        /* 43 */ u"Print Service Port:",
        /* 44 */ u"Auto Start Service:",
        /* 45 */ u"Save(&S)",
        /* 46 */ u"Close(&C)",
        /* 47 */ u"Set Message：",
        /* 48 */ u"Option",
        /* 49 */ u"Config(&C)",
        /* 50 */ u"Option(&O)",
        /* 51 */ u"Auto Run",
    },
    {
        /*  0 */ u"Message",
        /*  1 */ u"Warning",
        /*  2 */ u"[{0}]{1}/{2}: PrintReceipt task start...",
        /*  3 */ u"[{0}]{1}/{2}: PrintReceipt task printing completed.",
        /*  4 */ u"[{0}]{1}/{2}: Printing failed, return value - 2, error message: format error: {3}",
        /*  5 */ u"[{0}]{1}/{2}: Printing failed, return value - 3, error message: data error: {3}",
        /*  6 */ u"[{0}]{1}/{2}: Print error: {3}",
        /*  7 */ u"[{0}]{1}/{2}: PrintTicket task start...",
        /*  8 */ u"[{0}]{1}/{2}: PrintTicket task printing completed.",
        /*  9 */ u"[{0}]{1}/{2}: Connected.",
        /* 10 */ u"[{0}]{1}/{2}: Disconnected.",
        /* 11 */ u"Print service [{0}] started...",
        /* 12 */ u"[{0}] Print service [{1}] started...",
        /* 13 */ u"",
        /* 14 */ u"Message",
        /* 15 */ u"Print service [{0}] stopped.",
        /* 16 */ u"[{0}] Print service [{1}] stopped.",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"The software version is older, please download the new version from the official website!",
        /* 21 */
        u"The printing service is running. If you exit, you will not be able to print normally. Are you sure you want "
        u"to quit? ",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"Current time:",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Language 4. The access keys are the same Latin letters as in the Chinese tables, so they do not
// depend on the Cyrillic words. Messages 11 and 12 show why the templates cannot be swapped: the
// service stands at "{0}" in the first but at "{1}" in the second, which has one more value in
// front. Messages 15 and 16 differ in the same way.
constexpr LanguageTable kRussian{
    {
        /*  0 */ u"Система(&S)",
        /*  1 */ u"Запустить службу печати(&S)",
        /*  2 */ u"Остановить службу печати(&T)",
        /*  3 */ u"Выход(&Q)",
        /*  4 */ u"Справка(&H)",
        /*  5 */ u"Посетить {site}(&F)",
        /*  6 */ u"",
        /*  7 */ u"О программе(&T)",
        /*  8 */ u"О программе",
        /*  9 */ u"Название программы:",
        /* 10 */ u"Платформа:",
        /* 11 */ u"Версия программы:",
        /* 12 */ u"Сайт Quenvo:",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"Язык(&L)",
        /* 21 */ u"Английский(&E)",
        /* 22 */ u"Китайский упрощённый(&C)",
        /* 23 */ u"Китайский традиционный(&T)",
        /* 24 */ u"Русский(&R)",
        /* 25 */ u"Японский(&J)",
        /* 26 */ u"Немецкий(&G)",
        /* 27 */ u"Французский(&F)",
        /* 28 */ u"Закрыть(&C)",
        /* 29 */ u"Показать главное окно(&V)",
        /* 30 */ u"",
        /* 31 */ u"Привязка принтеров(&R)",
        /* 32 */ u"Привязка принтеров",
        /* 33 */ u"Добавить привязку принтера",
        /* 34 */ u"Псевдоним печати:",
        /* 35 */ u"Имя принтера:",
        /* 36 */ u"Удалить(&D)",
        /* 37 */ u"Очистить(&C)",
        /* 38 */ u"Добавить(&A)",
        /* 39 */ u"Закрыть(&E)",
        /* 40 */ u"Режим: WebSocket",
        /* 41 */ u"Запуск вместе с системой:",
        /* 42 */ u"Автозапуск",
        /* 43 */ u"Порт службы печати:",
        /* 44 */ u"Автозапуск службы печати:",
        /* 45 */ u"Сохранить(&S)",
        /* 46 */ u"Закрыть(&C)",
        /* 47 */ u"Сообщения настройки:",
        /* 48 */ u"Параметры",
        /* 49 */ u"Настройка(&C)",
        /* 50 */ u"Параметры(&O)",
        /* 51 */ u"Запускать с системой",
    },
    {
        /*  0 */ u"Сообщение",
        /*  1 */ u"Предупреждение",
        /*  2 */ u"[{0}]{1}/{2}: задание PrintReceipt начато...",
        /*  3 */ u"[{0}]{1}/{2}: задание PrintReceipt напечатано.",
        /*  4 */ u"[{0}]{1}/{2}: ошибка печати, код возврата -2, сообщение: ошибка формата: {3}",
        /*  5 */ u"[{0}]{1}/{2}: ошибка печати, код возврата -3, сообщение: ошибка данных: {3}",
        /*  6 */ u"[{0}]{1}/{2}: ошибка печати: {3}",
        /*  7 */ u"[{0}]{1}/{2}: задание PrintTicket начато...",
        /*  8 */ u"[{0}]{1}/{2}: задание PrintTicket напечатано.",
        /*  9 */ u"[{0}]{1}/{2}: подключено.",
        /* 10 */ u"[{0}]{1}/{2}: отключено.",
        /* 11 */ u"Служба печати [{0}] запущена...",
        /* 12 */ u"[{0}] Служба печати [{1}] запущена...",
        /* 13 */ u"",
        /* 14 */ u"Сообщение",
        /* 15 */ u"Служба печати [{0}] остановлена.",
        /* 16 */ u"[{0}] Служба печати [{1}] остановлена.",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"Версия программы устарела, загрузите новую версию с официального сайта!",
        /* 21 */ u"Служба печати работает. После выхода печать будет невозможна. Вы действительно хотите выйти? ",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"Текущее время:",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Language 5. Caption 5 begins with "{site}", where the Chinese, English, Russian and French
// tables have it after the verb; this works because fill searches for the placeholder instead of
// adding the name at a fixed place. Message 20 stands on a line of its own only for its length and
// is still a single row.
constexpr LanguageTable kJapanese{
    {
        /*  0 */ u"システム(&S)",
        /*  1 */ u"印刷サービスを開始(&S)",
        /*  2 */ u"印刷サービスを停止(&T)",
        /*  3 */ u"終了(&Q)",
        /*  4 */ u"ヘルプ(&H)",
        /*  5 */ u"{site} を開く(&F)",
        /*  6 */ u"",
        /*  7 */ u"バージョン情報(&T)",
        /*  8 */ u"バージョン情報",
        /*  9 */ u"ソフトウェア名：",
        /* 10 */ u"プラットフォーム：",
        /* 11 */ u"バージョン：",
        /* 12 */ u"Quenvoウェブサイト：",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"言語(&L)",
        /* 21 */ u"英語(&E)",
        /* 22 */ u"中国語（簡体字）(&C)",
        /* 23 */ u"中国語（繁体字）(&T)",
        /* 24 */ u"ロシア語(&R)",
        /* 25 */ u"日本語(&J)",
        /* 26 */ u"ドイツ語(&G)",
        /* 27 */ u"フランス語(&F)",
        /* 28 */ u"閉じる(&C)",
        /* 29 */ u"メイン画面を表示(&V)",
        /* 30 */ u"",
        /* 31 */ u"プリンターの関連付け(&R)",
        /* 32 */ u"プリンターの関連付け",
        /* 33 */ u"プリンターの関連付けを追加",
        /* 34 */ u"印刷エイリアス：",
        /* 35 */ u"プリンター名：",
        /* 36 */ u"削除(&D)",
        /* 37 */ u"すべて削除(&C)",
        /* 38 */ u"追加(&A)",
        /* 39 */ u"閉じる(&E)",
        /* 40 */ u"モード：WebSocket",
        /* 41 */ u"システム起動時に実行：",
        /* 42 */ u"自動開始",
        /* 43 */ u"印刷サービスのポート：",
        /* 44 */ u"印刷サービスの自動開始：",
        /* 45 */ u"保存(&S)",
        /* 46 */ u"閉じる(&C)",
        /* 47 */ u"設定メッセージ：",
        /* 48 */ u"オプション",
        /* 49 */ u"設定(&C)",
        /* 50 */ u"オプション(&O)",
        /* 51 */ u"自動実行",
    },
    {
        /*  0 */ u"メッセージ",
        /*  1 */ u"警告",
        /*  2 */ u"[{0}]{1}/{2}：PrintReceiptタスクを開始...",
        /*  3 */ u"[{0}]{1}/{2}：PrintReceiptタスクの印刷が完了しました。",
        /*  4 */ u"[{0}]{1}/{2}：印刷に失敗しました。戻り値-2、エラー内容：書式エラー：{3}",
        /*  5 */ u"[{0}]{1}/{2}：印刷に失敗しました。戻り値-3、エラー内容：データエラー：{3}",
        /*  6 */ u"[{0}]{1}/{2}：印刷エラー：{3}",
        /*  7 */ u"[{0}]{1}/{2}：PrintTicketタスクを開始...",
        /*  8 */ u"[{0}]{1}/{2}：PrintTicketタスクの印刷が完了しました。",
        /*  9 */ u"[{0}]{1}/{2}：接続しました。",
        /* 10 */ u"[{0}]{1}/{2}：切断しました。",
        /* 11 */ u"印刷サービス[{0}]を開始しました...",
        /* 12 */ u"[{0}]印刷サービス[{1}]を開始しました...",
        /* 13 */ u"",
        /* 14 */ u"メッセージ",
        /* 15 */ u"印刷サービス[{0}]を停止しました。",
        /* 16 */ u"[{0}]印刷サービス[{1}]を停止しました。",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */
        u"このソフトウェアのバージョンは古くなっています。公式サイトから新しいバージョンをダウンロードしてください！",
        /* 21 */ u"印刷サービスは実行中です。終了すると正常に印刷できなくなります。終了してもよろしいですか？",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"現在時刻：",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Language 6. The return values -2 and -3 in messages 4 and 5 are part of the text, here as in the
// other tables, and not placeholders. If the codes ever change, these two rows have to be edited
// in all seven languages; only the detail at "{3}" comes from the caller.
constexpr LanguageTable kGerman{
    {
        /*  0 */ u"System(&S)",
        /*  1 */ u"Druckdienst starten(&S)",
        /*  2 */ u"Druckdienst beenden(&T)",
        /*  3 */ u"Beenden(&Q)",
        /*  4 */ u"Hilfe(&H)",
        /*  5 */ u"{site} besuchen(&F)",
        /*  6 */ u"",
        /*  7 */ u"Über(&T)",
        /*  8 */ u"Über",
        /*  9 */ u"Softwarename:",
        /* 10 */ u"Softwareplattform:",
        /* 11 */ u"Softwareversion:",
        /* 12 */ u"Quenvo-Website:",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"Sprache(&L)",
        /* 21 */ u"Englisch(&E)",
        /* 22 */ u"Chinesisch vereinfacht(&C)",
        /* 23 */ u"Chinesisch traditionell(&T)",
        /* 24 */ u"Russisch(&R)",
        /* 25 */ u"Japanisch(&J)",
        /* 26 */ u"Deutsch(&G)",
        /* 27 */ u"Französisch(&F)",
        /* 28 */ u"Schließen(&C)",
        /* 29 */ u"Hauptfenster anzeigen(&V)",
        /* 30 */ u"",
        /* 31 */ u"Druckerzuordnungen(&R)",
        /* 32 */ u"Druckerzuordnungen",
        /* 33 */ u"Druckerzuordnung hinzufügen",
        /* 34 */ u"Druckalias:",
        /* 35 */ u"Druckername:",
        /* 36 */ u"Löschen(&D)",
        /* 37 */ u"Leeren(&C)",
        /* 38 */ u"Hinzufügen(&A)",
        /* 39 */ u"Schließen(&E)",
        /* 40 */ u"Modus: WebSocket",
        /* 41 */ u"Mit dem System starten:",
        /* 42 */ u"Automatisch starten",
        /* 43 */ u"Port des Druckdienstes:",
        /* 44 */ u"Druckdienst automatisch starten:",
        /* 45 */ u"Speichern(&S)",
        /* 46 */ u"Schließen(&C)",
        /* 47 */ u"Einstellungsmeldungen:",
        /* 48 */ u"Optionen",
        /* 49 */ u"Einstellungen(&C)",
        /* 50 */ u"Optionen(&O)",
        /* 51 */ u"Autostart",
    },
    {
        /*  0 */ u"Meldung",
        /*  1 */ u"Warnung",
        /*  2 */ u"[{0}]{1}/{2}: PrintReceipt-Auftrag gestartet...",
        /*  3 */ u"[{0}]{1}/{2}: PrintReceipt-Auftrag fertig gedruckt.",
        /*  4 */ u"[{0}]{1}/{2}: Druck fehlgeschlagen, Rückgabewert -2, Fehlermeldung: Formatfehler: {3}",
        /*  5 */ u"[{0}]{1}/{2}: Druck fehlgeschlagen, Rückgabewert -3, Fehlermeldung: Datenfehler: {3}",
        /*  6 */ u"[{0}]{1}/{2}: Druckfehler: {3}",
        /*  7 */ u"[{0}]{1}/{2}: PrintTicket-Auftrag gestartet...",
        /*  8 */ u"[{0}]{1}/{2}: PrintTicket-Auftrag fertig gedruckt.",
        /*  9 */ u"[{0}]{1}/{2}: Verbunden.",
        /* 10 */ u"[{0}]{1}/{2}: Getrennt.",
        /* 11 */ u"Druckdienst [{0}] gestartet...",
        /* 12 */ u"[{0}] Druckdienst [{1}] gestartet...",
        /* 13 */ u"",
        /* 14 */ u"Meldung",
        /* 15 */ u"Druckdienst [{0}] beendet.",
        /* 16 */ u"[{0}] Druckdienst [{1}] beendet.",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */
        u"Diese Softwareversion ist veraltet, bitte laden Sie die neue Version von der offiziellen Website herunter!",
        /* 21 */
        u"Der Druckdienst läuft. Nach dem Beenden ist kein normales Drucken mehr möglich. Möchten Sie wirklich "
        u"beenden? ",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"Aktuelle Zeit:",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Language 7. French puts a space before a colon, an exclamation mark and a question mark, so the
// space in "Nom du logiciel :" belongs to the text. Messages 20 and 21 start on the line below
// their number, and message 21 is again two literals joined into one row.
constexpr LanguageTable kFrench{
    {
        /*  0 */ u"Système(&S)",
        /*  1 */ u"Démarrer le service d'impression(&S)",
        /*  2 */ u"Arrêter le service d'impression(&T)",
        /*  3 */ u"Quitter(&Q)",
        /*  4 */ u"Aide(&H)",
        /*  5 */ u"Visiter {site}(&F)",
        /*  6 */ u"",
        /*  7 */ u"À propos(&T)",
        /*  8 */ u"À propos",
        /*  9 */ u"Nom du logiciel :",
        /* 10 */ u"Plateforme du logiciel :",
        /* 11 */ u"Version du logiciel :",
        /* 12 */ u"Site web Quenvo :",
        /* 13 */ u"",
        /* 14 */ u"",
        /* 15 */ u"",
        /* 16 */ u"",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */ u"Langue(&L)",
        /* 21 */ u"Anglais(&E)",
        /* 22 */ u"Chinois simplifié(&C)",
        /* 23 */ u"Chinois traditionnel(&T)",
        /* 24 */ u"Russe(&R)",
        /* 25 */ u"Japonais(&J)",
        /* 26 */ u"Allemand(&G)",
        /* 27 */ u"Français(&F)",
        /* 28 */ u"Fermer(&C)",
        /* 29 */ u"Afficher la fenêtre principale(&V)",
        /* 30 */ u"",
        /* 31 */ u"Associations d'imprimantes(&R)",
        /* 32 */ u"Associations d'imprimantes",
        /* 33 */ u"Ajouter une association d'imprimante",
        /* 34 */ u"Alias d'impression :",
        /* 35 */ u"Nom de l'imprimante :",
        /* 36 */ u"Supprimer(&D)",
        /* 37 */ u"Tout effacer(&C)",
        /* 38 */ u"Ajouter(&A)",
        /* 39 */ u"Fermer(&E)",
        /* 40 */ u"Mode : WebSocket",
        /* 41 */ u"Lancer avec le système :",
        /* 42 */ u"Démarrage automatique",
        /* 43 */ u"Port du service d'impression :",
        /* 44 */ u"Démarrer le service automatiquement :",
        /* 45 */ u"Enregistrer(&S)",
        /* 46 */ u"Fermer(&C)",
        /* 47 */ u"Messages de configuration :",
        /* 48 */ u"Options",
        /* 49 */ u"Configuration(&C)",
        /* 50 */ u"Options(&O)",
        /* 51 */ u"Exécution automatique",
    },
    {
        /*  0 */ u"Message",
        /*  1 */ u"Avertissement",
        /*  2 */ u"[{0}]{1}/{2} : tâche PrintReceipt démarrée...",
        /*  3 */ u"[{0}]{1}/{2} : impression de la tâche PrintReceipt terminée.",
        /*  4 */ u"[{0}]{1}/{2} : échec de l'impression, code de retour -2, message d'erreur : erreur de format : {3}",
        /*  5 */ u"[{0}]{1}/{2} : échec de l'impression, code de retour -3, message d'erreur : erreur de données : {3}",
        /*  6 */ u"[{0}]{1}/{2} : erreur d'impression : {3}",
        /*  7 */ u"[{0}]{1}/{2} : tâche PrintTicket démarrée...",
        /*  8 */ u"[{0}]{1}/{2} : impression de la tâche PrintTicket terminée.",
        /*  9 */ u"[{0}]{1}/{2} : connecté.",
        /* 10 */ u"[{0}]{1}/{2} : déconnecté.",
        /* 11 */ u"Service d'impression [{0}] démarré...",
        /* 12 */ u"[{0}] Service d'impression [{1}] démarré...",
        /* 13 */ u"",
        /* 14 */ u"Message",
        /* 15 */ u"Service d'impression [{0}] arrêté.",
        /* 16 */ u"[{0}] Service d'impression [{1}] arrêté.",
        /* 17 */ u"",
        /* 18 */ u"",
        /* 19 */ u"",
        /* 20 */
        u"Cette version du logiciel est ancienne, veuillez télécharger la nouvelle version sur le site officiel !",
        /* 21 */
        u"Le service d'impression est en cours d'exécution. Si vous quittez, vous ne pourrez plus imprimer "
        u"normalement. Voulez-vous vraiment quitter ? ",
        /* 22 */ u"",
        /* 23 */ u"",
        /* 24 */ u"Heure actuelle :",
        /* 25 */ u"",
        /* 26 */ u"",
    },
};

// Indexed by language number - 1.
constexpr std::array<const LanguageTable*, 7> kLanguages{
    &kChineseSimplified, &kChineseTraditional, &kEnglish, &kRussian, &kJapanese, &kGerman, &kFrench,
};

// Overwrites each caption and each message of the object, the unused empty ones too, so nothing of
// the language chosen before remains. The table itself is only read and can be used again for any
// number of objects. All the ChangeTo methods end here, which makes this the one place for work
// that every change of language needs.
void fill(TKqLanguage& language, const LanguageTable& table)
{
    // Both loops run to the counts that also size the table's arrays, so the index stays inside
    // them. fromUtf16 gets no length and reads up to the terminating zero of the literal; for a
    // null pointer, left by a table with too few rows, it gives a null QString.
    for (int i = 0; i < TKqLanguage::kCaptionCount; ++i)
        language.m_arrControl[i] = QString::fromUtf16(table.captions[i]);
    for (int i = 0; i < TKqLanguage::kMessageCount; ++i)
        language.m_arrString[i] = QString::fromUtf16(table.messages[i]);
    // This has to come after the captions are copied, or the copy would bring "{site}" back. It
    // works on the object's own text, so the constant table keeps its placeholder for the next
    // call. Only this one caption is searched; "{site}" written into another row would be shown to
    // the user as it stands.
    language.m_arrControl[static_cast<int>(TCaption::MenuVisitWebsite)].replace(QStringLiteral("{site}"),
                                                                                TKqLanguage::MakerWebsiteName());
}

}   // namespace

// The seven named methods give the same result as ChangeTo with 1 to 7, in the order simplified
// Chinese, traditional Chinese, English, Russian, Japanese, German, French. They have no number to
// check and so cannot fail, which is why they return nothing.
void TKqLanguage::ChangeToChineseSimplified()
{
    fill(*this, kChineseSimplified);
}
void TKqLanguage::ChangeToChineseTraditional()
{
    fill(*this, kChineseTraditional);
}
// AlreadyRunningText relies on this after ChangeTo has refused a number, so that a text is there
// to show in any case.
void TKqLanguage::ChangeToEnglish()
{
    fill(*this, kEnglish);
}
void TKqLanguage::ChangeToRussian()
{
    fill(*this, kRussian);
}
void TKqLanguage::ChangeToJapanese()
{
    fill(*this, kJapanese);
}
void TKqLanguage::ChangeToGerman()
{
    fill(*this, kGerman);
}
void TKqLanguage::ChangeToFrench()
{
    fill(*this, kFrench);
}

// Returns false for a number outside 1 to 7 and then leaves the object untouched: the texts of the
// language chosen before stay in use. The caller decides what to do instead, as AlreadyRunningText
// does by changing to English.
bool TKqLanguage::ChangeTo(int language)
{
    // Both ends need the test, because operator[] of the array checks nothing: 0 would read the
    // element at -1, and 8 the one at 7, just past the last. The size is cast to int so that two
    // signed numbers are compared.
    if (language < 1 || language > int(kLanguages.size()))
        return false;
    // Language numbers start at 1 and the array at 0: 3 picks element 2, the English table. The
    // order of kLanguages thus fixes the meaning of the numbers; a new language goes at its end,
    // and the upper limit above follows by itself from the array's size.
    fill(*this, *kLanguages[language - 1]);
    return true;
}

// The same lookup as caption, with the same range check; a change to the checking belongs there
// and reaches both names.
QString TKqLanguage::GetCI(TCaption item) const
{
    return caption(item);
}
// Passes on to message in the same way. The result is still the template, with "{0}" and the
// others in it where the item has them.
QString TKqLanguage::GetSI(TMessage item) const
{
    return message(item);
}

// This name replaces "{site}" in caption 5, so it is shown inside a text with an access key. An
// "&" in it would be taken for another key mark by a Qt menu. A new name shows up only after the
// next change of language, since fill copies it into the caption.
QString TKqLanguage::MakerWebsiteName()
{
    return QStringLiteral("QvPrint");
}
// Kept apart from the name: the captions get only MakerWebsiteName, and this address appears in
// none of the tables.
QString TKqLanguage::MakerWebsiteUrl()
{
    return QStringLiteral("https://qvprint.example.org/");
}

// The result is a copy of the object's current text, so it stays valid and unchanged when the
// language changes later. Code that displays it has to ask again after a change.
QString TKqLanguage::caption(TCaption item) const
{
    const int number = static_cast<int>(item);
    // The condition covers both limits, as && binds tighter than the question mark. An enum can
    // hold a number without a row through a cast, and such an item gives a null QString instead of
    // a read outside the array. An unused row gives an empty text, so isEmpty is true in both
    // cases and does not tell them apart.
    return number >= 0 && number < kCaptionCount ? m_arrControl[number] : QString();
}

// Works like caption but on the messages, which are numbered from 0 on their own: item 7 here is
// the start of a PrintTicket task, while caption 7 is the About entry. The two enum types keep the
// compiler from accepting one number for the other.
QString TKqLanguage::message(TMessage item) const
{
    const int number = static_cast<int>(item);
    // The limit is the count of messages and not that of captions; the message tables are shorter,
    // so the wrong constant would let numbers past the end through.
    return number >= 0 && number < kMessageCount ? m_arrString[number] : QString();
}

// Puts the first argument in place of "{0}", the second in place of "{1}" and so on. The text is
// taken by value, so the caller's template is not changed. For example, "Print service [{0}]
// stopped." with the one argument "8080" becomes "Print service [8080] stopped.", and an empty
// list returns the text as it came.
QString TKqLanguage::Replace(QString text, std::initializer_list<QString> args)
{
    // Each step works on the result of the one before, so "{1}" brought in by the first
    // argument is replaced by the second.
    int index = 0;
    // The position in the list is the placeholder's number, so an argument may not be left out: to
    // skip "{1}" but fill "{2}", the caller still has to pass something second.
    for (const QString& arg : args) {
        // All occurrences of the number are replaced, and none is no error, so surplus arguments
        // have no effect. The closing brace is part of the search, which keeps "{1}" from matching
        // the start of "{10}". A "{0}" that a later argument brings in stays, because its step is
        // already over.
        text.replace(QLatin1Char('{') + QString::number(index) + QLatin1Char('}'), arg);
        ++index;
    }
    // A placeholder without an argument is still in the text here: "[{0}]{1}/{2}: Print error:
    // {3}" with only three arguments ends in a visible "{3}".
    return text;
}
