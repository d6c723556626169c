<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>QvPrintDesigner</name>
    <message>
        <source>QvPrint 排版软件</source>
        <translation>Дизайнер QvPrint</translation>
    </message>
    <message>
        <source>QvPrint Designer</source>
        <translation>Дизайнер QvPrint</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>Вст&amp;авка</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Вст&amp;авка</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>页面设置(&amp;U)…</source>
        <translation>&amp;Параметры страницы…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>&amp;Параметры страницы…</translation>
    </message>
    <message>
        <source>打印别名(&amp;A)…</source>
        <translation>Псевдони&amp;м печати…</translation>
    </message>
    <message>
        <source>Printer &amp;Alias…</source>
        <translation>Псевдони&amp;м печати…</translation>
    </message>
    <message>
        <source>导入模板文本(&amp;I)…</source>
        <translation>&amp;Импорт текста задания…</translation>
    </message>
    <message>
        <source>&amp;Import Job Text…</source>
        <translation>&amp;Импорт текста задания…</translation>
    </message>
    <message>
        <source>导出模板文本(&amp;E)…</source>
        <translation>&amp;Экспорт текста задания…</translation>
    </message>
    <message>
        <source>&amp;Export Job Text…</source>
        <translation>&amp;Экспорт текста задания…</translation>
    </message>
    <message>
        <source>复制模板文本(&amp;C)</source>
        <translation>Копировать &amp;текст задания</translation>
    </message>
    <message>
        <source>&amp;Copy Job Text</source>
        <translation>Копировать &amp;текст задания</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>删除标签(&amp;D)</source>
        <translation>&amp;Удалить элемент</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Удалить элемент</translation>
    </message>
    <message>
        <source>清空标签(&amp;I)…</source>
        <translation>Удалить &amp;все элементы…</translation>
    </message>
    <message>
        <source>Remove All &amp;Items…</source>
        <translation>Удалить &amp;все элементы…</translation>
    </message>
    <message>
        <source>应用属性值(&amp;P)</source>
        <translation>Пр&amp;именить свойства</translation>
    </message>
    <message>
        <source>A&amp;pply Properties</source>
        <translation>Пр&amp;именить свойства</translation>
    </message>
    <message>
        <source>矩形(&amp;R)…</source>
        <translation>&amp;Прямоугольник…</translation>
    </message>
    <message>
        <source>&amp;Rectangle…</source>
        <translation>&amp;Прямоугольник…</translation>
    </message>
    <message>
        <source>圆形(&amp;C)…</source>
        <translation>&amp;Круг…</translation>
    </message>
    <message>
        <source>&amp;Circle…</source>
        <translation>&amp;Круг…</translation>
    </message>
    <message>
        <source>竖线(&amp;V)…</source>
        <translation>&amp;Вертикальная линия…</translation>
    </message>
    <message>
        <source>&amp;Vertical Line…</source>
        <translation>&amp;Вертикальная линия…</translation>
    </message>
    <message>
        <source>横线(&amp;H)…</source>
        <translation>&amp;Горизонтальная линия…</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line…</source>
        <translation>&amp;Горизонтальная линия…</translation>
    </message>
    <message>
        <source>文字(&amp;T)…</source>
        <translation>&amp;Текст…</translation>
    </message>
    <message>
        <source>&amp;Text…</source>
        <translation>&amp;Текст…</translation>
    </message>
    <message>
        <source>图片(&amp;P)…</source>
        <translation>&amp;Изображение…</translation>
    </message>
    <message>
        <source>&amp;Picture…</source>
        <translation>&amp;Изображение…</translation>
    </message>
    <message>
        <source>二维码(&amp;Q)…</source>
        <translation>&amp;QR-код…</translation>
    </message>
    <message>
        <source>&amp;QR Code…</source>
        <translation>&amp;QR-код…</translation>
    </message>
    <message>
        <source>条码(&amp;B)…</source>
        <translation>&amp;Штрихкод…</translation>
    </message>
    <message>
        <source>&amp;Barcode…</source>
        <translation>&amp;Штрихкод…</translation>
    </message>
    <message>
        <source>整体移动面板(&amp;M)</source>
        <translation>Панель с&amp;двига всех элементов</translation>
    </message>
    <message>
        <source>&amp;Move-All Panel</source>
        <translation>Панель с&amp;двига всех элементов</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>适合页面(&amp;F)</source>
        <translation>&amp;Вписать страницу</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>&amp;Вписать страницу</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>&amp;Фактический размер</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Фактический размер</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>&amp;Сетка привязки</translation>
    </message>
    <message>
        <source>Snap &amp;Grid</source>
        <translation>&amp;Сетка привязки</translation>
    </message>
    <message>
        <source>无网格(&amp;N)</source>
        <translation>&amp;Без сетки</translation>
    </message>
    <message>
        <source>&amp;No Grid</source>
        <translation>&amp;Без сетки</translation>
    </message>
    <message>
        <source>网格 0.5 毫米(&amp;0)</source>
        <translation>Сетка &amp;0,5 мм</translation>
    </message>
    <message>
        <source>Grid &amp;0.5 mm</source>
        <translation>Сетка &amp;0,5 мм</translation>
    </message>
    <message>
        <source>网格 1 毫米(&amp;1)</source>
        <translation>Сетка &amp;1 мм</translation>
    </message>
    <message>
        <source>Grid &amp;1 mm</source>
        <translation>Сетка &amp;1 мм</translation>
    </message>
    <message>
        <source>网格 5 毫米(&amp;5)</source>
        <translation>Сетка &amp;5 мм</translation>
    </message>
    <message>
        <source>Grid &amp;5 mm</source>
        <translation>Сетка &amp;5 мм</translation>
    </message>
    <message>
        <source>按打印效果预览(&amp;P)…</source>
        <translation>&amp;Просмотр печати…</translation>
    </message>
    <message>
        <source>&amp;Preview as Printed…</source>
        <translation>&amp;Просмотр печати…</translation>
    </message>
    <message>
        <source>按打印效果预览</source>
        <translation>Просмотр печати</translation>
    </message>
    <message>
        <source>Preview as Printed</source>
        <translation>Просмотр печати</translation>
    </message>
    <message>
        <source>打印机分辨率：</source>
        <translation>Разрешение принтера:</translation>
    </message>
    <message>
        <source>Printer resolution:</source>
        <translation>Разрешение принтера:</translation>
    </message>
    <message>
        <source>结果：%1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>打印服务拒绝了此任务：不会打印任何内容。</source>
        <translation>Служба печати отклонила задание: ничего не будет напечатано.</translation>
    </message>
    <message>
        <source>The service refused the job: nothing would print.</source>
        <translation>Служба печати отклонила задание: ничего не будет напечатано.</translation>
    </message>
    <message>
        <source>打印服务会拒绝此标签：此处按设计器的理解绘制。</source>
        <translation>Служба печати отклонит этот элемент: здесь он нарисован так, как его понимает дизайнер.</translation>
    </message>
    <message>
        <source>The printer service would refuse this item: it is drawn here as the designer sees it.</source>
        <translation>Служба печати отклонит этот элемент: здесь он нарисован так, как его понимает дизайнер.</translation>
    </message>
    <message>
        <source>此标签超出页面：打印时会被裁掉。</source>
        <translation>Этот элемент выходит за край страницы: при печати он будет обрезан.</translation>
    </message>
    <message>
        <source>This item reaches outside the page: the printer would cut it.</source>
        <translation>Этот элемент выходит за край страницы: при печати он будет обрезан.</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>新建一个空白设计</source>
        <translation>Начать новый пустой макет</translation>
    </message>
    <message>
        <source>Start a new, empty design</source>
        <translation>Начать новый пустой макет</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>Открыть файл макета</translation>
    </message>
    <message>
        <source>Open a design file</source>
        <translation>Открыть файл макета</translation>
    </message>
    <message>
        <source>将设计保存到文件</source>
        <translation>Сохранить макет в его файл</translation>
    </message>
    <message>
        <source>Save the design to its file</source>
        <translation>Сохранить макет в его файл</translation>
    </message>
    <message>
        <source>将设计另存为新文件</source>
        <translation>Сохранить макет в новый файл</translation>
    </message>
    <message>
        <source>Save the design to a new file</source>
        <translation>Сохранить макет в новый файл</translation>
    </message>
    <message>
        <source>标签的纸张大小和方向</source>
        <translation>Размер и ориентация бумаги этикетки</translation>
    </message>
    <message>
        <source>Paper size and orientation of the label</source>
        <translation>Размер и ориентация бумаги этикетки</translation>
    </message>
    <message>
        <source>模板文本指定的打印机别名</source>
        <translation>Псевдоним печати, указанный в тексте задания</translation>
    </message>
    <message>
        <source>The printer alias the job text names</source>
        <translation>Псевдоним печати, указанный в тексте задания</translation>
    </message>
    <message>
        <source>添加模板文本中的标签</source>
        <translation>Добавить элементы из текста задания</translation>
    </message>
    <message>
        <source>Add the items of a job text</source>
        <translation>Добавить элементы из текста задания</translation>
    </message>
    <message>
        <source>以模板文本显示设计</source>
        <translation>Показать макет как текст задания</translation>
    </message>
    <message>
        <source>Show the design as job text</source>
        <translation>Показать макет как текст задания</translation>
    </message>
    <message>
        <source>将设计复制为一行模板文本</source>
        <translation>Скопировать макет одной строкой текста задания</translation>
    </message>
    <message>
        <source>Copy the design as one line of job text</source>
        <translation>Скопировать макет одной строкой текста задания</translation>
    </message>
    <message>
        <source>关闭排版软件</source>
        <translation>Закрыть дизайнер</translation>
    </message>
    <message>
        <source>Close the designer</source>
        <translation>Закрыть дизайнер</translation>
    </message>
    <message>
        <source>撤销上一次修改</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>重做上一次撤销的修改</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>删除选中的标签</source>
        <translation>Удалить выбранный элемент</translation>
    </message>
    <message>
        <source>Delete the selected item</source>
        <translation>Удалить выбранный элемент</translation>
    </message>
    <message>
        <source>删除页面上的所有标签</source>
        <translation>Удалить все элементы со страницы</translation>
    </message>
    <message>
        <source>Remove every item from the page</source>
        <translation>Удалить все элементы со страницы</translation>
    </message>
    <message>
        <source>应用属性页上的值</source>
        <translation>Применить значения со страницы свойств</translation>
    </message>
    <message>
        <source>Apply the values of the property page</source>
        <translation>Применить значения со страницы свойств</translation>
    </message>
    <message>
        <source>添加矩形</source>
        <translation>Добавить прямоугольник</translation>
    </message>
    <message>
        <source>Add a rectangle</source>
        <translation>Добавить прямоугольник</translation>
    </message>
    <message>
        <source>添加圆形或椭圆</source>
        <translation>Добавить круг или эллипс</translation>
    </message>
    <message>
        <source>Add a circle or ellipse</source>
        <translation>Добавить круг или эллипс</translation>
    </message>
    <message>
        <source>添加竖线</source>
        <translation>Добавить вертикальную линию</translation>
    </message>
    <message>
        <source>Add a vertical line</source>
        <translation>Добавить вертикальную линию</translation>
    </message>
    <message>
        <source>添加横线</source>
        <translation>Добавить горизонтальную линию</translation>
    </message>
    <message>
        <source>Add a horizontal line</source>
        <translation>Добавить горизонтальную линию</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>从网址添加图片</source>
        <translation>Добавить изображение по веб-адресу</translation>
    </message>
    <message>
        <source>Add a picture from a web address</source>
        <translation>Добавить изображение по веб-адресу</translation>
    </message>
    <message>
        <source>添加二维码</source>
        <translation>Добавить QR-код</translation>
    </message>
    <message>
        <source>Add a QR code</source>
        <translation>Добавить QR-код</translation>
    </message>
    <message>
        <source>添加条码</source>
        <translation>Добавить штрихкод</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>Добавить штрихкод</translation>
    </message>
    <message>
        <source>显示整体移动所有标签的面板</source>
        <translation>Показать панель, которая сдвигает все элементы сразу</translation>
    </message>
    <message>
        <source>Show the panel that moves all items at once</source>
        <translation>Показать панель, которая сдвигает все элементы сразу</translation>
    </message>
    <message>
        <source>关于排版软件</source>
        <translation>О дизайнере</translation>
    </message>
    <message>
        <source>About the designer</source>
        <translation>О дизайнере</translation>
    </message>
    <message>
        <source>添加矩形标签</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>添加圆形标签</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Add Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>添加竖线标签</source>
        <translation>Вертикаль</translation>
    </message>
    <message>
        <source>Add V-Line</source>
        <translation>Вертикаль</translation>
    </message>
    <message>
        <source>添加横线标签</source>
        <translation>Горизонталь</translation>
    </message>
    <message>
        <source>Add H-Line</source>
        <translation>Горизонталь</translation>
    </message>
    <message>
        <source>添加文字标签</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>添加图片标签</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>添加二维码标签</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>添加条码标签</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>清空标签</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>设置打印别名</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>Printer Alias</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>设计文件 (*.txt);;所有文件 (*)</source>
        <translation>Макеты (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Designs (*.txt);;All files (*)</source>
        <translation>Макеты (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>整体移动所有标签</source>
        <translation>Сдвиг всех элементов</translation>
    </message>
    <message>
        <source>Move all items</source>
        <translation>Сдвиг всех элементов</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>请选择或添加标签！</source>
        <translation>Выберите элемент или добавьте новый!</translation>
    </message>
    <message>
        <source>Select an item, or add one!</source>
        <translation>Выберите элемент или добавьте новый!</translation>
    </message>
    <message>
        <source>默认页</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>矩形标签</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>竖线标签</source>
        <translation>Вертикаль</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>Вертикаль</translation>
    </message>
    <message>
        <source>横线标签</source>
        <translation>Горизонталь</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Горизонталь</translation>
    </message>
    <message>
        <source>文字标签</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>图片标签</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>二维码标签</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>条码标签</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>左边距(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>Left (mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>上边距(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>Top (mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>宽度(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>高度(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>矩形宽度(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>矩形高度(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>图片宽度(mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>图片高度(mm)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>二维码左边距(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>二维码上边距(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>条码左边距(mm)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>条码上边距(mm)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>左边距(单位毫米)</source>
        <translation>Слева (мм)</translation>
    </message>
    <message>
        <source>上边距(单位毫米)</source>
        <translation>Сверху (мм)</translation>
    </message>
    <message>
        <source>宽度(单位毫米)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>高度(单位毫米)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>矩形宽度(单位毫米)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>矩形高度(单位毫米)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>图片宽度(单位毫米)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>图片高度(单位毫米)</source>
        <translation>Высота (мм)</translation>
    </message>
    <message>
        <source>内填充颜色</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>竖线颜色</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>横线颜色</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>字体背景颜色</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>字体对齐方式</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>固定文字标签宽度（自动换行）</source>
        <translation>Постоянная ширина (перенос строк)</translation>
    </message>
    <message>
        <source>Fixed width (wraps lines)</source>
        <translation>Постоянная ширина (перенос строк)</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>使用图片原始大小</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Picture&apos;s own size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>图片URL地址</source>
        <translation>URL изображения</translation>
    </message>
    <message>
        <source>Picture URL</source>
        <translation>URL изображения</translation>
    </message>
    <message>
        <source>图片URL地址(http或https)</source>
        <translation>URL изображения (http или https)</translation>
    </message>
    <message>
        <source>Picture URL (http or https)</source>
        <translation>URL изображения (http или https)</translation>
    </message>
    <message>
        <source>二维码点大小(像素)</source>
        <translation>Модуль (точки)</translation>
    </message>
    <message>
        <source>Module (dots)</source>
        <translation>Модуль (точки)</translation>
    </message>
    <message>
        <source>二维码颜色</source>
        <translation>Цвет QR-кода</translation>
    </message>
    <message>
        <source>QR colour</source>
        <translation>Цвет QR-кода</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>Тип штрихкода</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Тип штрихкода</translation>
    </message>
    <message>
        <source>条码高度(像素)</source>
        <translation>Высота (точки)</translation>
    </message>
    <message>
        <source>Height (dots)</source>
        <translation>Высота (точки)</translation>
    </message>
    <message>
        <source>条码线宽大小(像素)</source>
        <translation>Модуль (точки)</translation>
    </message>
    <message>
        <source>条码旋转角度</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>是否使用校检</source>
        <translation>Контрольная цифра</translation>
    </message>
    <message>
        <source>Check digit</source>
        <translation>Контрольная цифра</translation>
    </message>
    <message>
        <source>  (必须是数字)</source>
        <translation>  (только цифры)</translation>
    </message>
    <message>
        <source>  (digits only)</source>
        <translation>  (только цифры)</translation>
    </message>
    <message>
        <source>  (必须是数字，且只能是8位)</source>
        <translation>  (ровно 8 цифр)</translation>
    </message>
    <message>
        <source>  (8 digits only)</source>
        <translation>  (ровно 8 цифр)</translation>
    </message>
    <message>
        <source>条码颜色</source>
        <translation>Цвет штрихов</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <translation>Цвет штрихов</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>更新标签属性值</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>0 - 默认</source>
        <translation>0 - Обычный</translation>
    </message>
    <message>
        <source>0 - Regular</source>
        <translation>0 - Обычный</translation>
    </message>
    <message>
        <source>1 - 加粗</source>
        <translation>1 - Жирный</translation>
    </message>
    <message>
        <source>1 - Bold</source>
        <translation>1 - Жирный</translation>
    </message>
    <message>
        <source>2 - 加斜</source>
        <translation>2 - Курсив</translation>
    </message>
    <message>
        <source>2 - Italic</source>
        <translation>2 - Курсив</translation>
    </message>
    <message>
        <source>3 - 加下划线</source>
        <translation>3 - Подчёркнутый</translation>
    </message>
    <message>
        <source>3 - Underline</source>
        <translation>3 - Подчёркнутый</translation>
    </message>
    <message>
        <source>4 - 加删除线</source>
        <translation>4 - Зачёркнутый</translation>
    </message>
    <message>
        <source>4 - Strike out</source>
        <translation>4 - Зачёркнутый</translation>
    </message>
    <message>
        <source>0 - 左对齐</source>
        <translation>0 - По левому краю</translation>
    </message>
    <message>
        <source>0 - Left</source>
        <translation>0 - По левому краю</translation>
    </message>
    <message>
        <source>1 - 居中</source>
        <translation>1 - По центру</translation>
    </message>
    <message>
        <source>1 - Centre</source>
        <translation>1 - По центру</translation>
    </message>
    <message>
        <source>2 - 右对齐</source>
        <translation>2 - По правому краю</translation>
    </message>
    <message>
        <source>2 - Right</source>
        <translation>2 - По правому краю</translation>
    </message>
    <message>
        <source>0 - 不使用</source>
        <translation>0 - Нет</translation>
    </message>
    <message>
        <source>0 - No</source>
        <translation>0 - Нет</translation>
    </message>
    <message>
        <source>1 - 使用</source>
        <translation>1 - Да</translation>
    </message>
    <message>
        <source>1 - Yes</source>
        <translation>1 - Да</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>藏青色</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>蓝绿色</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>钱绿色</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>Money green</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>奶油色</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>中灰色</source>
        <translation>Средне-серый</translation>
    </message>
    <message>
        <source>Medium grey</source>
        <translation>Средне-серый</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Другой...</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другой...</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>打印别名</source>
        <translation>Псевдоним печати</translation>
    </message>
    <message>
        <source>Printer alias</source>
        <translation>Псевдоним печати</translation>
    </message>
    <message>
        <source>在毫米页面上排版文字、形状、图片、二维码和条码，
导出的模板文本由网页发送给 QvPrint 打印服务。</source>
        <translation>Размещает тексты, фигуры, изображения, QR-коды и штрихкоды на странице в миллиметрах;
веб-страница отправляет экспортированный текст задания службе печати QvPrint.</translation>
    </message>
    <message>
        <source>Lays out texts, shapes, pictures, QR codes and barcodes on a millimetre page;
a web page sends the exported job text to the QvPrint service.</source>
        <translation>Размещает тексты, фигуры, изображения, QR-коды и штрихкоды на странице в миллиметрах;
веб-страница отправляет экспортированный текст задания службе печати QvPrint.</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>标签 80 × 60 mm</source>
        <translation>Этикетка 80 × 60 мм</translation>
    </message>
    <message>
        <source>Label 80 × 60 mm</source>
        <translation>Этикетка 80 × 60 мм</translation>
    </message>
    <message>
        <source>标签 40 × 30 mm</source>
        <translation>Этикетка 40 × 30 мм</translation>
    </message>
    <message>
        <source>Label 40 × 30 mm</source>
        <translation>Этикетка 40 × 30 мм</translation>
    </message>
    <message>
        <source>58 mm 卷纸</source>
        <translation>Рулон 58 мм</translation>
    </message>
    <message>
        <source>Roll 58 mm</source>
        <translation>Рулон 58 мм</translation>
    </message>
    <message>
        <source>80 mm 卷纸</source>
        <translation>Рулон 80 мм</translation>
    </message>
    <message>
        <source>Roll 80 mm</source>
        <translation>Рулон 80 мм</translation>
    </message>
    <message>
        <source>标签名称仅允许英文+数字，且必须以英文字母开头。</source>
        <translation>Имя элемента может содержать только латинские буквы и цифры и должно начинаться с буквы.</translation>
    </message>
    <message>
        <source>An item name may hold only English letters and digits, and must begin with a letter.</source>
        <translation>Имя элемента может содержать только латинские буквы и цифры и должно начинаться с буквы.</translation>
    </message>
    <message>
        <source>标签名称已存在，请更换名称。</source>
        <translation>Такое имя элемента уже занято, выберите другое.</translation>
    </message>
    <message>
        <source>That item name is taken; please choose another.</source>
        <translation>Такое имя элемента уже занято, выберите другое.</translation>
    </message>
    <message>
        <source>条码内容不符合当前条码类型要求。</source>
        <translation>Содержимое штрихкода не подходит для его типа.</translation>
    </message>
    <message>
        <source>The barcode content does not suit the barcode type.</source>
        <translation>Содержимое штрихкода не подходит для его типа.</translation>
    </message>
    <message>
        <source>是否确定要删除标签[%1]？</source>
        <translation>Удалить элемент [%1]?</translation>
    </message>
    <message>
        <source>Delete the item [%1]?</source>
        <translation>Удалить элемент [%1]?</translation>
    </message>
    <message>
        <source>是否确定要清空标签？</source>
        <translation>Удалить все элементы?</translation>
    </message>
    <message>
        <source>Remove all items?</source>
        <translation>Удалить все элементы?</translation>
    </message>
    <message>
        <source>导入完成：成功 %1 个标签，跳过 %2 行。</source>
        <translation>Импорт завершён. Добавлено элементов: %1. Пропущено строк: %2.</translation>
    </message>
    <message>
        <source>Import done. Items added: %1. Lines skipped: %2.</source>
        <translation>Импорт завершён. Добавлено элементов: %1. Пропущено строк: %2.</translation>
    </message>
    <message>
        <source>以下条码过大，无法显示和打印：</source>
        <translation>Эти символы слишком велики, их нельзя показать или напечатать:</translation>
    </message>
    <message>
        <source>These symbols are too large to show or print:</source>
        <translation>Эти символы слишком велики, их нельзя показать или напечатать:</translation>
    </message>
    <message>
        <source>请先在报表上选中一个标签。</source>
        <translation>Сначала выберите элемент на странице.</translation>
    </message>
    <message>
        <source>Please select an item on the page first.</source>
        <translation>Сначала выберите элемент на странице.</translation>
    </message>
    <message>
        <source>当前属性页与选中的标签类型不一致。</source>
        <translation>Эта страница свойств не подходит для выбранного элемента.</translation>
    </message>
    <message>
        <source>This property page is not for the selected item&apos;s kind.</source>
        <translation>Эта страница свойств не подходит для выбранного элемента.</translation>
    </message>
    <message>
        <source>请输入要导入的内容。</source>
        <translation>Введите текст для импорта.</translation>
    </message>
    <message>
        <source>Please enter the text to import.</source>
        <translation>Введите текст для импорта.</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改，是否先保存？</source>
        <translation>В макете «%1» есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>The design “%1” has changes that are not saved. Save them first?</source>
        <translation>В макете «%1» есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save “%1”: %2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>“%1”中的以下行不是设计的记录，已略过：
%2</source>
        <translation>Эти строки «%1» не являются записями макета и пропущены:
%2</translation>
    </message>
    <message>
        <source>These lines of “%1” are no records of a design and were left out:
%2</source>
        <translation>Эти строки «%1» не являются записями макета и пропущены:
%2</translation>
    </message>
    <message>
        <source>文字“%1”含有%2，打印任务无法携带该字符：打印机会在此处截断文字。</source>
        <translation>Текст «%1» содержит %2, а задание печати не может передать этот символ: принтер оборвёт текст на этом месте.</translation>
    </message>
    <message>
        <source>The text “%1” holds %2, which a print job cannot carry: the printer would stop the text there.</source>
        <translation>Текст «%1» содержит %2, а задание печати не может передать этот символ: принтер оборвёт текст на этом месте.</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>перенос строки</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>перенос строки</translation>
    </message>
    <message>
        <source>请删除该字符。</source>
        <translation>Удалите этот символ.</translation>
    </message>
    <message>
        <source>Please remove it.</source>
        <translation>Удалите этот символ.</translation>
    </message>
    <message>
        <source>是否改用外形相似的全角字符“%1”？</source>
        <translation>Заменить его похожим полноширинным символом «%1»?</translation>
    </message>
    <message>
        <source>Use the full-width look-alike “%1” instead?</source>
        <translation>Заменить его похожим полноширинным символом «%1»?</translation>
    </message>
    <message>
        <source>请输入%2到%3之间的%1。</source>
        <translation>Введите %1 от %2 до %3.</translation>
    </message>
    <message>
        <source>Type a %1 from %2 to %3.</source>
        <translation>Введите %1 от %2 до %3.</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>毫米数</source>
        <translation>число миллиметров</translation>
    </message>
    <message>
        <source>number of millimetres</source>
        <translation>число миллиметров</translation>
    </message>
    <message>
        <source>模块：%2 dpi 时 %1 mm，%4 dpi 时 %3 mm；整个符号：%2 dpi 时 %5 × %6 mm，%4 dpi 时 %7 × %8 mm</source>
        <translation>Модуль %1 мм при %2 dpi, %3 мм при %4 dpi; символ %5 × %6 мм при %2 dpi, %7 × %8 мм при %4 dpi</translation>
    </message>
    <message>
        <source>Module %1 mm at %2 dpi, %3 mm at %4 dpi; symbol %5 × %6 mm at %2 dpi, %7 × %8 mm at %4 dpi</source>
        <translation>Модуль %1 мм при %2 dpi, %3 мм при %4 dpi; символ %5 × %6 мм при %2 dpi, %7 × %8 мм при %4 dpi</translation>
    </message>
    <message>
        <source>内容不符合该符号的要求，无法计算尺寸。</source>
        <translation>Содержимое не подходит для этого символа: размер не определить.</translation>
    </message>
    <message>
        <source>The content does not suit this symbol: it has no size.</source>
        <translation>Содержимое не подходит для этого символа: размер не определить.</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>&amp;На передний план</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>На &amp;задний план</translation>
    </message>
    <message>
        <source>Put the selected item above all others: it prints over them</source>
        <translation>Поместить выбранный элемент над остальными: он печатается поверх них</translation>
    </message>
    <message>
        <source>Put the selected item below all others: the others print over it</source>
        <translation>Поместить выбранный элемент под остальные: остальные печатаются поверх него</translation>
    </message>
    <message>
        <source>改动 %1 行：设计器无法保留其中的值，打印会与原文不同。</source>
        <translation>Изменено строк: %1. Дизайнер не может сохранить их значения, они будут напечатаны иначе, чем в тексте.</translation>
    </message>
    <message>
        <source>Label 60 × 40 mm</source>
        <translation>Этикетка 60 × 40 мм</translation>
    </message>
    <message>
        <source>Label 100 × 150 mm</source>
        <translation>Этикетка 100 × 150 мм</translation>
    </message>
    <message>
        <source>Change Page Size…</source>
        <translation>Изменить размер страницы…</translation>
    </message>
    <message>
        <source>Page: %1%2 × %3 mm, %4</source>
        <translation>Страница: %1%2 × %3 мм, %4</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>Job text copied: %1 characters, ready to paste into the web page</source>
        <translation>Текст задания скопирован: %1 символов, его можно вставить в веб-страницу</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>Print the design to a printer alias of the service</source>
        <translation>Напечатать макет на принтер по псевдониму службы</translation>
    </message>
    <message>
        <source>Nothing printed: a part of the job was empty, or printing failed.</source>
        <translation>Ничего не напечатано: часть задания пуста или печать не удалась.</translation>
    </message>
    <message>
        <source>The paper header was refused.</source>
        <translation>Заголовок бумаги отклонён.</translation>
    </message>
    <message>
        <source>An item record was refused.</source>
        <translation>Запись элемента отклонена.</translation>
    </message>
    <message>
        <source>The service closed the connection without a result.</source>
        <translation>Служба закрыла соединение, не сообщив результат.</translation>
    </message>
    <message>
        <source>The service gave no result within %1 s; the job may still print.</source>
        <translation>Служба не сообщила результат за %1 с; задание ещё может напечататься.</translation>
    </message>
    <message>
        <source>Sent to “%1” through the running service (port %2), without a result: %3</source>
        <translation>Отправлено на «%1» через работающую службу (порт %2), без результата: %3</translation>
    </message>
    <message>
        <source>Printed to “%1” through the running service (port %2).</source>
        <translation>Напечатано на «%1» через работающую службу (порт %2).</translation>
    </message>
    <message>
        <source>Printed to “%1” by the designer itself: no service answered on port %2.</source>
        <translation>Напечатано на «%1» самим редактором: на порту %2 служба не ответила.</translation>
    </message>
    <message>
        <source>Not printed to “%1” through the running service (port %2): %3</source>
        <translation>Не напечатано на «%1» через работающую службу (порт %2): %3</translation>
    </message>
    <message>
        <source>Not printed to “%1” by the designer itself (no service answered on port %2): %3</source>
        <translation>Редактор сам не смог напечатать на «%1» (на порту %2 служба не ответила): %3</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer alias:</source>
        <translation>Псевдоним принтера:</translation>
    </message>
    <message>
        <source>No line of printer.ini names this alias: the default printer prints it.</source>
        <translation>В printer.ini нет такого псевдонима: печатает принтер по умолчанию.</translation>
    </message>
    <message>
        <source>Printer: %1 (%2)</source>
        <translation>Принтер: %1 (%2)</translation>
    </message>
</context>
</TS>
