<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Цель:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Цель:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Поворот/наклон/FoV:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Поворот/наклон/FoV:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Смещение X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Смещение X/Y (/предел X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Масштаб X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Альфа:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Параметры действия</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Неизвестно (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Добавить направляющую.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Трансформация</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Нечего экспортировать: укажите файлы проектов или папки с изображениями после -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp и --askud показывают диалог, которому нужен дисплей: ничего не экспортируется.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Экспорт &apos;%1&apos; отменён.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Число изображений в папке (%L1) не совпадает с числом изображений в проекте (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Не задан проект-шаблон (-t &lt;проект&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Не удаётся загрузить проект «%1».</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Нужно указать папку с изображениями (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Преобразование роликов QuickTime VR недоступно (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Пакетный экспорт</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>При пакетном экспорте возникли следующие ошибки:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>«%1» не создаётся: запись шла бы за пределы папки проекта «%2», в «%3». Укажите --allowoutside, чтобы разрешить это.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>Вывод &apos;%1&apos; проекта &apos;%2&apos; не создаётся: вывода такого вида не существует.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Ничего не экспортируется: у проекта &apos;%1&apos; нет выводов.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1-бит %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>Адрес обновлений должен использовать HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Ошибка соединения</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Доступна новая версия %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>Доступен %1 версии %2.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Загрузить обновление</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Источник обновлений не задан. Укажите его адрес как &quot;url&quot; в разделе [versioncheck] файла %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Универсальный</translation>
    </message>
</context>
<context>
    <name>BwCameraControlCanon</name>
    <message>
        <source>Canon</source>
        <translation>Canon</translation>
    </message>
</context>
<context>
    <name>BwCameraImageSaver</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>низкое</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокое</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Добавить </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Удалить </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Не удаётся прочитать шаблон проигрывателя Flash «%1».</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Создание вывода Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>У выходного файла нет имени.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Добавление хотспотов</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: добавление метаданных</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: запись файлов</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Запись файла</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Цветовой профиль изображения нельзя использовать (%1); изображение считается sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Цветовой профиль изображения &apos;%1&apos; нельзя использовать (%2); изображение считается sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>одна из его частей отсутствует</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>одна из его частей повторяется</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>его невозможно прочитать</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>в нём всего %1 байт</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>он создан для пикселей %1, а не для пикселей %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>его заголовок указывает %1 байт, а в нём %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>его части пронумерованы неверно</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>его таблица тегов выходит за его конец</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Трансформация изображения...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Масштабирование изображения...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>спереди</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>back</source>
        <translation>сзади</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>up</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>down</source>
        <translation>снизу</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Загрузка %1 «%2»</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Сохранение %1 «%2»</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Ошибка JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>в изображении больше %1 прогрессивных проходов</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>прогрессивное изображение (%1 x %2 пикселей) потребовало бы для декодирования %3 МиБ, больше допустимых %4 МиБ; сохранённое как базовый JPEG, оно читается</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Ошибка PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Не удаётся прочитать RAW-файл камеры: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Эта сборка не умеет читать RAW-файлы камер</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Это не документ Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Документ Photoshop повреждён</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Неподдерживаемое сжатие в документе Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Не удаётся прочитать документ Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Не удаётся прочитать документ Photoshop: файл обрывается после %1 из %2 байт</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>битовый формат</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>оттенки серого</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>индексированные цвета</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>multichannel</source>
        <translation>многоканальный</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>дуплекс</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Не удаётся прочитать документ Photoshop: цветовой режим «%1» с %2 бит на канал не поддерживается</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Не удалось прочитать строки документа Photoshop (%1 шт., строки с %2 по %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Повреждённый документ Photoshop: длина одного из разделов выходит за конец файла</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Не удаётся прочитать файл TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Не удаётся записать файл TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>Не удалось прочитать строки файла TIFF (%1 шт., строки с %2 по %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>сбой при записи</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Больше не предупреждать</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Экспорт HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Ошибка шаблона: не удаётся прочитать шаблон «%1».</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>У страницы нет имени файла.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Добавление выходных файлов</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать страницу «%1»: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Экспорт отменён.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Ошибка шаблона
Шаблону не разрешено копировать «%1».</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Пакет не может содержать файл с именем «%1».</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Пакет получился бы больше, чем допускает файл пакета (4 ГБ, 65534 файла).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Экспорт отменён; пакет не записан.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Запись вывода</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать пакет «%1»: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>Страница использует файл «%1», который не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>Вывод не записывается: запись шла бы за пределы папки проекта «%1», в «%2».</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Вывод не записывается: его размер берётся из первого изображения «%1», которое не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Вывод не записывается: его изображения берутся из ролика QuickTime VR «%1», который не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Вывод не записывается: его размер берётся из первого изображения ролика «%1», который не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>Вывод не записывается: его изображения были бы размером с прямоугольник кадрирования, %1 x %2 пикселей, больше, чем может быть изображение (не более %3 пикселей по стороне и %4 мегапикселей, в пределах памяти этого компьютера).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>Вывод не записывается: другой вывод проекта тоже записывает «%1». Задайте каждому выводу своё имя файла.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Ошибка шаблона
Страница и её файлы заняли бы более %1 МБ.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>Вывод не записывается: его размер берётся из первого изображения «%1», которое не удаётся прочитать: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Файл изображения «%1» не найден.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Не удаётся прочитать файл изображения «%1».</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Изображение хотспотов %1 ролика «%2» повреждено.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Изображение %1 ролика «%2» повреждено.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Файл изображения «%1» повреждён.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>Пустое изображение в столбце %1, строке %2, состоянии %3 невозможно опубликовать: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Изображение «%1» невозможно опубликовать: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Не удаётся прочитать файл изображения «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Шаблон последовательности вычисляется слишком долго; изображения сетки не получили имён.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Файл не содержит проекта: его корневой элемент пуст.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Сетка изображений из %1 x %2 x %3 x %4 ячеек слишком велика; поддерживается не более %5 ячеек.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Файл слишком велик для файла проекта.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Ошибка: %1
Строка %2, столбец %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Проект не сохранён поверх «%1»: проект был создан из этого файла.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Загрузка миниатюр</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Не удаётся открыть файл Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Файл слишком велик для проекта Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Сетка изображений из %1 x %2 x %3 ячеек слишком велика; поддерживается не более %4 ячеек.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Базовое имя изображений содержит управляющие символы; шаблон последовательности не импортирован.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Имя файла изображения в столбце %1, строке %2, состоянии %3 содержит управляющие символы; оно не импортировано.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Не удаётся прочитать ролик QuickTime VR «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>«%1» не является объектным роликом QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Ролик QuickTime VR «%1» повреждён: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Ролик QuickTime VR «%1» содержит сетку из %2 x %3 x %4 x %5 изображений; поддерживается не более %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Ошибка записи файла «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Не удалось записать изображение хотспотов «%1»: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>В проекте не указан ролик QuickTime VR, из которого берутся изображения.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Не удаётся прочитать ролик QuickTime VR «%1»: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Сетка изображений из %1 x %2 x %3 x %4 ячеек имеет отрицательный размер; столбцы, строки, состояния и кадры анимации нумеруются с 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Файл не является проектом: в нём &lt;%1&gt; там, где у проекта &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>это изображение в оттенках серого; читаются только цветные изображения (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>его цвета хранятся не в RGB; читаются только цветные изображения (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>это не файл изображения, который читает программа</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>BwPtpCameraControl</name>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
</context>
<context>
    <name>BwSafeFile</name>
    <message>
        <source>A safely written file opens for writing only.</source>
        <translation>Файл с безопасной записью открывается только для записи.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Не указано имя файла.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Файл не был открыт для записи.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>На диск записано только %1 из %2 байт.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Папка %1 не существует, и её не удаётся создать в %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Скрипту требуется более %1 МБ памяти.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Скрипт выполнялся дольше %1 с.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Имя настройки должно содержать от 1 до %1 символов.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Настройка «%1» больше %2 байт; она не сохраняется.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Скрипт поворотного стола может хранить не более %1 настроек; «%2» не сохраняется.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(исключение без текста)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Быстрая съёмка</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Съёмка кадра (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Загрузка кадра (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Пауза после съёмки</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Поворот (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Пауза после поворота</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Файл изображения «%1» не принят: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Веб-браузер</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Не удалось запустить веб-браузер для %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Вызванная программа завершилась с кодом %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>USB-камера %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Каталоги:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>Файлы HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Изображения:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Встроенный веб-сервер</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Перезапустить сервер</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Ограничение скорости:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Ошибка веб-сервера: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Адрес: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>Экспорт читает этот файл (исходное изображение, файл проекта, маску, скин или шаблон); он не перезаписывается.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Он находится за пределами папки, выбранной для вывода (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>элементы вложены слишком глубоко</translation>
    </message>
</context>
<context>
    <name>CreateElementUndoCommand</name>
    <message>
        <source>%1 %L2</source>
        <translation>%1 %L2</translation>
    </message>
</context>
<context>
    <name>CropParams</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Сбросить кадрирование.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Повернуть изображения:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Взять цвет фона из изображения.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>прозрачный</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
</context>
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>LTR</source>
        <comment>Writing direction : LTR or RTL</comment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Перевод на русский язык: команда Spinforge.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Внимание: настройте кадрирование или используйте &lt;a href=&apos;autocrop&apos;&gt;автокадрирование&lt;/a&gt;, чтобы отрезать фон!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Внимание: компенсация биения может дать неточный результат. Для лучшего результата настройте её параметры или &lt;a href=&apos;anchorimage&apos;&gt;выберите другое опорное изображение!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Обработка изображений</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Масштаб 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Показать линейки</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Кадрирование</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Кадрировать изображение.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Уровни</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Настроить уровни.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Резкость</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Повысить резкость изображения.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Маска</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Рисовать маски.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Трансформация</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Трансформировать изображения.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Столбец: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Строка: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Состояние: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Режим отображения:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Масштаб: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Параметры кадрирования</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Параметры уровней</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Параметры резкости</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Параметры маски</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Параметры трансформации</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Изменение кадрирования</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Изменение ориентации</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Изменение цвета фона</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Изменение уровней</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Изменение температуры/оттенка</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Изменение резкости</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Изменение параметра маски</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Изменение цвета маски</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Изменение границ маски</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Создание многоугольника маски</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Удаление многоугольника маски</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Изменение многоугольника маски</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Копирование маски в столбцы</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Копирование маски в строки</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Копирование маски в состояния</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Изменение индивидуальной трансформации</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Изменение компенсации биения</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Изменение опорного изображения компенсации биения</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Степень сжатия (только для JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низкое</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокое</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Папка изображений:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Выбор папки изображений</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Создать проект:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Имя проекта:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>преобразованный</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Открыть новый проект после экспорта:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Сохранить формат по умолчанию</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>В папке изображений лежат исходные изображения; выберите другую папку.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>«%1» — одно из исходных изображений; выберите другую папку изображений или другой шаблон.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Шаблон даёт имя «%1» нескольким изображениям.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Выберите папку изображений.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>Преобразование остановлено.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Не удаётся записать «%1»</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Точечные и полигональные хотспоты</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Хотспоты-области</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Список хотспотов</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Хотспоты</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Добавить хотспот:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Добавить точечный хотспот (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Добавить полигональный хотспот (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Показывать подсказки:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>столбцы</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>строки</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Столбец: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Строка: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Состояние: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Масштаб: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>ID в скине:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Использовать во всех столбцах</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Использовать во всех строках</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Использовать для состояния</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Цель:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Удалить хотспот</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Повторять хотспоты:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Состояния</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Хотспот</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Добавить новый хотспот.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Удалить хотспот.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Изображение:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Инструмент:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Нарисовать прямоугольник.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Нарисовать скруглённый прямоугольник.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Нарисовать эллипс.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Нарисовать многоугольник.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>Удалить выбранные хотспоты (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>У изображения нет имени файла, поэтому его изображение хотспотов не может быть записано.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Редактор хотспотов</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Все 255 хотспотов-областей уже используются.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Хотспот %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Состояние %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Строка %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Столбец %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>ID хотспота должен быть уникальным и непустым!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Удалить хотспот</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Удалить хотспоты</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Точечный хотспот: дважды щёлкните по изображению, чтобы разместить его. Полигональный хотспот: дважды щёлкните, чтобы начать его, щёлкайте, чтобы добавить вершины, и щёлкните правой кнопкой, чтобы завершить.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Сохранить изменения хотспотов в проекте?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Ввод:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Открыть световой стол</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Расположение файлов:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Настройка последовательности</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Состояния:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Проверить шаблон</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>Файл QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Базовый путь</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Файл QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Объектный ролик QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Все файлы найдены!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Файл «%1» не найден!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Добавьте отдельные изображения в окне светового стола.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Размер изображения:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Состояния:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Входные изображения:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Запасные изображения:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Световой стол (только чтение)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Световой стол</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Изменение размера сетки</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Сетка из %1 x %2 x %3 изображений слишком велика.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Состояние %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Импорт изображений</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Выходной файл:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Выходной файл</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Открыть скин</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Скин Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Ширина изображения:</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>Ширина окна</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Высота окна</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Включить масштабирование</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>По умолчанию:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Центр:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Перемещение:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Режим автоперемещения</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Автовоспроизведение</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Текстовое поле хотспота</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимость:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенос слов</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Полигональные хотспоты</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Режим показа:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Цвет рамки:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Скин:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Файл...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Колесо мыши:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Создавать файл HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Параметры шаблона</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Вывод по шаблону</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>HTML (.htm)</source>
        <translation>HTML (.htm)</translation>
    </message>
    <message>
        <source>HTML (.html)</source>
        <translation>HTML (.html)</translation>
    </message>
    <message>
        <source>Template Output File</source>
        <translation>Выходной файл шаблона</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Все (*.*)</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputFlash</name>
    <message>
        <source>Adobe Flash (*.swf)</source>
        <translation>Adobe Flash (*.swf)</translation>
    </message>
    <message>
        <source>Smoothing:</source>
        <translation>Сглаживание:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Хотспоты</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Мультиразрешение</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Вывод Flash</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Flash 8</source>
        <translation>Flash 8</translation>
    </message>
    <message>
        <source>Flash 9</source>
        <translation>Flash 9</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Параметры изображений</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG with Alpha</source>
        <translation>JPEG с альфа-каналом</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Пустые изображения:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Повторять предыдущее изображение</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Размер окна изображения:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Масштабирование сцены:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Масштабирование изображения:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Скин/контроллер</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Внешний контроллер:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Альфа:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Привязка:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Текст загрузки:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Сверху:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Индикатор загрузки:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Заливка:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Изображение загрузки:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Загрузка/предпросмотр</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Качество предпросмотра:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чувствительность:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Движение:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Инерция</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Мышь:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Отключить в браузере</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Клавиатура:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Локальная безопасность:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Разрешить доступ к сети</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Разрешить доступ к локальным файлам или к сети, если SWF загружен локально.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Добавить пункт «Во весь экран»</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Текст ссылки:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Загрузка (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Изображение предзагрузчика</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Файл конфигурации %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Мультиразрешение</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Вывод HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Параметры изображений</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Путь вывода изображений:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Папка для изображений объекта</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Предзагрузка:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>предзагружать все изображения</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Размер окна изображения:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимость:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Масштабирование изображения:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Формат изображений:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Преобразовать SVG в PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Папка для изображений скина</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чувствительность:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Движение:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Инерция</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Мышь:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Двойной щелчок:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Переключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Клавиатура:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Параметры изображений</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Размер окна:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Состояние %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Состояние при нажатой кнопке мыши:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Ролик QuickTimeVR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Вывод QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Веб-сервер</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Изображения/редактор скинов</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Вывод:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Подтверждать перезапись</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Создавать после задания параметров</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Сохранять файлы TIFF со сжатием</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Обновления:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Проверять обновления каждые 7 дней</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Включая бета-версии</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Панель инструментов:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Скрыть панель «Файл»</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Съёмка:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Показывать отладочные сообщения в окне журнала</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Сбросить предупреждения</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Окна предупреждений:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Папка скинов:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Выбор папки скинов по умолчанию</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Папка контроллеров:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Выбор папки контроллеров по умолчанию</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Папка шаблонов:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Выбор папки шаблонов по умолчанию</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Папка поворотных столов:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Выбор папки поворотных столов по умолчанию</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Папка по умолчанию:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Расширение файла:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Настройки встроенного веб-сервера</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Открывать вывод HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Использовать встроенный веб-сервер</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Доступ по сети:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Только локальный хост</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Если отмечено, веб-сервер принимает подключения только на адресе localhost.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Настройки изображений/редактора скинов</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Прямоугольный</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольный</translation>
    </message>
    <message>
        <source>Hermite</source>
        <translation>Эрмит</translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation>Ханн</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Хэмминг</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Блэкман</translation>
    </message>
    <message>
        <source>Gaussian Blurry</source>
        <translation>Гаусс (мягкий)</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Гаусс (резкий)</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Квадратичный</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Кубический</translation>
    </message>
    <message>
        <source>Catmull-Rom</source>
        <translation>Катмулл-Ром</translation>
    </message>
    <message>
        <source>Mitchell</source>
        <translation>Митчелл</translation>
    </message>
    <message>
        <source>Lanczos2</source>
        <translation>Ланцош 2</translation>
    </message>
    <message>
        <source>Lanczos3</source>
        <translation>Ланцош 3</translation>
    </message>
    <message>
        <source>Blackman/Bessel</source>
        <translation>Блэкман/Бессель</translation>
    </message>
    <message>
        <source>Blackman/sinc</source>
        <translation>Блэкман/sinc</translation>
    </message>
    <message>
        <source>Interpolation Filter:</source>
        <translation>Фильтр интерполяции:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Чем выше значение, тем лучше качество в окнах предпросмотра, но тем больше требуется оперативной памяти.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Размер изображения предпросмотра:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Редактор скинов:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Запоминать открытые панели свойств</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Чтобы включить выбранный язык, перезапустите приложение.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Закрытие:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Выходить при закрытии последнего окна</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторские права:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Информация:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>По горизонтали:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>по кругу</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>обратно</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>По вертикали:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Поменять:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>горизонталь/вертикаль</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Вид по умолчанию</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Столбец:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Строка:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Сбросить вид по умолчанию</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Перейти к виду по умолчанию</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Сделать текущий вид видом по умолчанию</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Параметры просмотра</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Вид по умолчанию</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Сохранить текущий вид как вид по умолчанию для объектного ролика?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Редактор скинов</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Вырезание действия</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Вырезание действий</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Вырезание модификатора</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Вырезание модификаторов</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Вырезание элементов</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Вырезание элемента «%1»</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Создание текстового элемента вставкой</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Вставить действия</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Вставить действие</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Вставить модификаторы</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Вставить модификатор</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Вставить элементы</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Вставка элемента «%1»</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Создание прямоугольника</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Создание текстового элемента</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Создание внешнего элемента</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Создание шаблона хотспота</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Создание элемента-маркера</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Создание контейнера</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Импорт новых изображений</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Создание элемента изображения</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Создание элементов изображений</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Импорт новых кнопок</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Создание кнопки</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Создание кнопок</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Импорт SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Создание элемента SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Создание элементов SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Импорт SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Создание элемента Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Создание элементов Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Файлы SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Файлы SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Добавление стандартного индикатора загрузки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Загрузка...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Разблокировать в редакторе</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Заблокировать в редакторе</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Перемещение элемента «%1»</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Перемещение элементов</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Изменение размера элементов</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Изменение размера элемента «%1»</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Удаление элемента «%1»</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Удаление элементов</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Изменение порядка элемента «%1»</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Изменение порядка элементов</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Изменение элемента «%1»</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Изменение элементов</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Преобразование изображения «%1» в кнопку</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Преобразование изображений в кнопки</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Выравнивание элементов</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Распределение элементов</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Удалить все модификаторы</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Удалить все действия</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Создание действия</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Изменение действия</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Изменение порядка действий</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Удаление действия</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Создание модификатора</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Изменение модификатора</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Изменение порядка модификаторов</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Удаление модификатора</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Изменение звука</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Удаление звука</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Изменение настроек скина</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Скин Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Редактор скинов: несохранённые изменения</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Сохранить изменения в скине?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Открыть скин</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Этот файл скина создан в более новой версии Skyloom.
Некоторые функции могут не работать.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Сохранить скин</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Очистить меню</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Добавить звук MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Звук MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Добавление звуков</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Добавление звука</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Создание элемента SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Нет шаблона маркера</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Нужно определить шаблон маркера с ID элемента &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Создание маркера из узла тура</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Выделение</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Курсор выделения.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;Контейнер</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Нарисовать контейнер.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Прямоугольник</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Нарисовать прямоугольник.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Нарисовать текстовое поле.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Изображение</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Добавить изображение.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>К&amp;нопка</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Добавить кнопку.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Добавить масштабируемую векторную графику.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Добавить элемент Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>Вн&amp;ешний</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Добавить внешнее изображение или SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Хотспот</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Добавить шаблон хотспота.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>По центру по вертикали</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>По центру по горизонтали</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>При наведении</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>&amp;Элементы</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Создать новый скин.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Импорт скина...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Экспорт скина как...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Вырезать выделенное в буфер обмена.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Копировать выделенное в буфер обмена.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Вставить содержимое буфера обмена в текущее выделение.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Заблокировать/разблокировать выбранные объекты в редакторе.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Привязка к сетке</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Привязка к направляющим</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Прикрепить дерево</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Открепить дерево</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Прикрепить панель свойств</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Открепить панель свойств</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Компактное дерево</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Режим одной панели свойств</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Показать действия</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Показать модификаторы</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Живой предпросмотр</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Добавить звук...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Добавить стандартный индикатор загрузки в текущий скин.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Панель свойств</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Закрыть редактор скинов.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Ошибка записи файла «%1»: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Скин открыт без частей, которые не удаётся прочитать.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Создать дроплет</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Обработка изображений</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Параметры просмотра</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Сохранять значения в файлах проекта</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Не создавать вывод</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Выводить Spinforge на передний план</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Спрашивать:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Имя дроплета</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Дроплет «%1» уже существует! Выберите другое имя.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Ошибка при создании дроплета «%1»!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Коммит:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Справка:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>Эл. почта:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Поворотный стол</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Управление камерой/поворотным столом</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Снимок</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Сделать пробный снимок.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Переключить &amp;Live View</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Включить/выключить Live View.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Переснять</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Переснять текущее изображение.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Столбец: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Строка: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Состояние: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Масштаб: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Повернуть изображения:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Режим отображения:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Открепить предпросмотр</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Открепить Live View в отдельное окно.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Подключить камеру</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Подключить поворотный стол</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Поворотный стол:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Изменить данные пользователя</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Файл проекта:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Нумерованные папки</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Автоматически выбирает имя папки.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Путь к изображениям</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Путь к изображениям:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Состояния:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Размерность:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Съёмка:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Строка:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Больше параметров</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Спуск</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Спуск:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Задержка до спуска:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Задержка после спуска:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Источник изображений</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Отслеживаемая папка</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Отслеживаемая папка:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Отслеживаемая папка для входных изображений</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Хранение:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Съёмка в ОЗУ</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Чередование</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Переименовать файлы изображений:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Источник изображений:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Программа экспозиции:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Диафрагма:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Выдержка:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Баланс белого:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Формат изображений:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Настройка поворотного стола</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Открепить управление поворотным столом в отдельное окно.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Управление поворотным столом</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Начать съёмку</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Начать быструю съёмку</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Один шаг</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Прервать съёмку</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Размер изображения:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Прикрепить предпросмотр</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Прикрепить Live View к главному окну.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Прикрепить управление поворотным столом к главному окну.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;по умолчанию&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Можно также использовать поля данных пользователя, например title или author (строчными буквами).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Меньше параметров</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Состояние %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Камера не подключена!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Поворотный стол не подключён!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Сначала выберите путь к изображениям.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>В режиме быстрой съёмки камера срабатывает по сигналу поворотного стола.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Убедитесь, что поворотный стол соединён с камерой кабелем спуска!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Отключить камеру</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Отключить поворотный стол</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Камера не найдена. Подключите камеру по USB и включите её.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Направляющая</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Зеркально</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Глобальная</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирована</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Удалить все модификаторы</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Удалить все действия</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>У выходного файла нет имени.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Не удаётся закодировать изображение хотспотов «%1»</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Не удаётся загрузить скин «%1»: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>Вывод не записан: скин «%1» не удаётся прочитать целиком.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Не удаётся прочитать файл «%1»</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>У изображений нет размера: прямоугольник кадрирования пуст.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>У окна проигрывателя нет размера.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Публикуемые изображения имели бы нулевой размер.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>Вывод не записан: окно проигрывателя размером %1 x %2 пикселей слишком велико. Изображения создаются по размеру окна, а сторона может быть не больше %3 пикселей.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Вывод не записан: ширина окна проигрывателя, «%1», не является целым числом пикселей от 1 до %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Вывод не записан: высота окна проигрывателя, «%1», не является целым числом пикселей от 1 до %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>Вывод не записан: его изображения имели бы размер %1 x %2 пикселей; сторона может быть не больше %3 пикселей.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Экспорт отменён.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Добавление изображений</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Разбиение изображений на тайлы</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Ролик не записывается: не удаётся прочитать изображение.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Не удаётся записать изображения ролика: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Текст скина «%1» остановлен: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Скин не найден</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Не удаётся открыть скин «%1»</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Добавление изображений</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Создание вывода Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>У выходного файла нет имени.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Не удаётся прочитать шаблон проигрывателя Flash «%1».</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Публикуемые изображения имели бы нулевой размер.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Запись файла</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Не удаётся создать часть ролика.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Экспорт хотспотов</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Шаблон последовательности — это выражение скрипта, которое вычисляется один раз для каждой ячейки сетки; его значение — имя файла изображения этой ячейки относительно папки ввода. При каждом вычислении заданы такие имена:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>позиция ячейки, каждая отсчитывается от 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>размер сетки</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt;, дополненный слева символом &lt;code&gt;fill&lt;/code&gt; (пробелом, если он не указан) до &lt;code&gt;width&lt;/code&gt; знаков; &lt;code&gt;fill&lt;/code&gt; — та же функция</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>то же, с дополнением справа</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>метаданные проекта, если они известны</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Примеры для сетки из 36 столбцов и 2 рядов:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Столбец %1, ряд %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Окно «Ввод» во время набора показывает имена, которые шаблон даёт для первой и последней ячейки. Шаблон, который выполняется слишком долго или не даёт текста, показывает вместо имени текст ошибки.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Проект располагает фотографии объекта в сетке: столбцы — это положения вокруг объекта, ряды — высоты съёмки, состояния — варианты объекта. Всё остальное о фильме (обработка, параметры просмотра, метаданные, хотспоты и выходы) хранится в файле проекта (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Шаблоны последовательности</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Отсчёт позиций</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Рисование масок и хотспотов</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>В окне «Ввод» выбирается, откуда берутся изображения:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Отдельные изображения&lt;/b&gt;: изображения добавляются и упорядочиваются в окне «Световой стол» (Ввод › Открыть световой стол или кнопка «Световой стол» главного окна).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Последовательность изображений&lt;/b&gt;: изображения папки, имена файлов которых следуют шаблону; каждая ячейка сетки получает имя, которое даёт для неё шаблон.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Столбцы, ряды и состояния отсчитываются от 0 везде, где показывается позиция: в предпросмотре шаблона в окне «Ввод», во всплывающих подсказках светового стола и в его списке состояний.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Многоугольники масок (Обработка изображений, Маски), а также многоугольники и точки хотспотов (Редактор хотспотов) начинаются с &lt;b&gt;двойного щелчка&lt;/b&gt; по изображению. Остальные вершины многоугольника добавляются одиночными щелчками; щелчок правой кнопкой завершает его.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Справка › Проверить обновления читает ленту обновлений (адрес HTTPS). По умолчанию лента не задана, поэтому проверка сама не запускается. Чтобы использовать ленту, укажите её адрес как &lt;code&gt;url&lt;/code&gt; в разделе &lt;code&gt;[versioncheck]&lt;/code&gt; файла настроек программы, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>HTTPS-адрес ленты</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Без окна программа создаёт выходные файлы проекта или папки изображений, подставленной в проект-шаблон:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметры</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>папка-изображений</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>сначала показать окно обработки изображений, параметров просмотра или данных пользователя</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>записать файл проекта в папку изображений</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>не создавать вывод</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>разрешить запись вывода за пределы папки проекта; без этого параметра такой вывод отклоняется</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>вести журнал в spinforge.log в текущей папке</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Экспорт никогда не заменяет файл, который читает проект (его изображения, файл проекта, маски хотспотов, скин или шаблон страницы).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Пакетный экспорт</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Полигон</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>ID в скине</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Полигон</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Область</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>Не удалось прочитать изображение хотспотов «%1». Файл останется без изменений, пока вы не начнёте рисовать на этом изображении.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>Изображение хотспотов «%1» имеет размер %2 x %3 пикселей, а изображение — %4 x %5. Показана перекрывающаяся часть; файл останется без изменений, пока вы не начнёте рисовать на этом изображении.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Имя файла «%1» выходит за пределы выходной папки.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>Страница и её файлы заняли бы более %1 МБ.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Изображение предпросмотра размером %1 x %2 пикселей слишком велико: ни одна сторона не может превышать %3 пикселей.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(значение без текста)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Шаблон создал бы более %1 файлов.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Шаблон добавил бы более %1 файлов.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Любой файл (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Полноэкранный режим без рамки</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Резервный Flash-проигрыватель</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash-фильм объекта</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash-объект</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Предпочитать Flash, если он доступен</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Показывать таблицу пользовательских данных</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Включить таблицу пользовательских данных</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Цвет рамки таблицы</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Цвет текста таблицы</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Цвет фона таблицы</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Встроенный XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Создать манифест кэша HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Дополнительные параметры:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Включить интерфейс JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пакет Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Все файлы выхода в одном файле пакета — для встроенного веб-сервера и для передачи другим.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Показывать панель управления QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Использовать DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Звук воспроизводится встроенным аудиопроигрывателем страницы.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Встроить звуковой файл</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Название звука</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>an option&apos;s label</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>JavaScriptSkin</name>
    <message>
        <source>There is no skin to generate.</source>
        <translation>Нет скина для генерации.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Не удалось записать следующие файлы скина: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Папка изображений скина «%1» должна быть задана относительно скрипта скина.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Сбросить уровни.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Темп.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Выбрать нейтральный цвет.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>Экспорт %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Обработка изображений %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Параметры просмотра %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Данные пользователя %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Создать новый проект.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Открыть проект.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Взять цвет маски из изображения.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Растушёвка:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Маска от края</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Активный многоугольник</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Использовать во всех столбцах</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Использовать во всех строках</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Использовать во всех состояниях</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Скопировать маску во все столбцы.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Скопировать маску во все строки.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Скопировать маску во все состояния.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Будет создана копия маски в каждом столбце.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Будет создана копия маски в каждой строке.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Будет создана копия маски в каждом состоянии.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Копирование маски</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Дважды щёлкните по изображению, чтобы начать многоугольник, щёлкайте, чтобы добавить вершины, и щёлкните правой кнопкой, чтобы завершить его.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Параметры модификатора</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Модификатор</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Цель:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Коэффициент:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Смещение:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Модификатор</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Переснять</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Переснять невозможно!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Показать в окне предпросмотра</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Захват/прокрутка</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Джойстик</translation>
    </message>
</context>
<context>
    <name>ObjectFlashOutputGroupBox</name>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Image width: %1, Flash %2</source>
        <translation>Ширина изображения: %1, Flash %2</translation>
    </message>
</context>
<context>
    <name>ObjectHtmlOutputGroupBox</name>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <source>Image width: %1</source>
        <translation>Ширина изображения: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Отдельные изображения</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Лента изображений</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Последовательность изображений</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Файл: %1
Размер: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Столбец %1, строка %2, состояние %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Обратный порядок</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Сортировать по имени файла</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Перемещение изображений</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Поиск изображений</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Добавление изображений</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Добавить изображения</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n файл не является изображением и пропущен:
%1</numerusform>
            <numerusform>%n файла не являются изображениями и пропущены:
%1</numerusform>
            <numerusform>%n файлов не являются изображениями и пропущены:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Световой стол</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n изображение не удалось прочитать, оно показано как заполнитель:
%1</numerusform>
            <numerusform>%n изображения не удалось прочитать, они показаны как заполнители:
%1</numerusform>
            <numerusform>%n изображений не удалось прочитать, они показаны как заполнители:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Удаление изображений</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Создать новый проект.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Открыть проект.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Сохранить проект.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Сохранить проект под другим именем.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Сохранить по умолчанию</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Сохранить текущие настройки как настройки по умолчанию.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>Сб&amp;росить умолчания</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Сбросить текущие настройки по умолчанию к системным.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Сохранить как дроплет...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Сохранить как дроплет</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Сохранить как шаблон...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;О программе %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Справка в сети</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Редактор скинов...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Запустить редактор скинов.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Встроенный веб-сервер...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Показать окно встроенного веб-сервера.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Управление камерой/поворотным столом...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Показать окно управления камерой и поворотным столом.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Создать из шаблона</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Обновление проекта</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Файл проекта %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Файл проекта Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Очистить меню</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>новый_проект</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Сохранение файла проекта %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Сброс настроек по умолчанию</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Действительно сбросить ваши настройки по умолчанию к системным?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Сохранить как шаблон</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Имя шаблона не может содержать &quot;/&quot; или начинаться с &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Перед экспортом первого файла проект нужно сохранить.
Папка проекта служит основой для всех экспортируемых файлов.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Создать всё</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Все выходные файлы будут созданы заново и перезаписаны! Продолжить?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Создание файла %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Выбрать ввод</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Выберите формат ввода и изображения.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Световой стол</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Открыть световой стол, чтобы добавлять и упорядочивать изображения.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Обработать изображения</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Кадрировать и обрабатывать изображения.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Преобразовать изображения и создать новый проект.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Параметры просмотра</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Изменить параметры просмотра и вид по умолчанию.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Изменить поля данных пользователя (сведения, добавляемые в выходной файл).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Хотспоты</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Изменить/добавить хотспоты.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Новый формат вывода:</translation>
    </message>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>QuickTime</source>
        <translation>QuickTime</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Добавить новый формат вывода.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Открыть после создания</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Создать все выходные файлы.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Начальный столбец</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Начальная строка</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Начальное состояние</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>Задано хотспотов: %L1</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Файл проекта</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размерность</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>Столбцов: %L1, строк: %L2</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Открыть управление камерой и поворотным столом.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Закрыть окно этого проекта.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Закрыть все окна и выйти.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка в сети</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Не удалось записать страницу справки в папку данных программы.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Не удаётся загрузить проект «%1».</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Создание вывода</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>Вывод записывается за пределы папки проекта «%1», в:
%2

Файлы там с именами вывода будут заменены. Записать туда?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Не удаётся открыть &apos;%1&apos;: такого файла или папки нет.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Найдена %n проблема. Первые %1:</numerusform>
            <numerusform>Найдены %n проблемы. Первые %1:</numerusform>
            <numerusform>Найдено %n проблем. Первые %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Выводы вида, неизвестного этой программе, сохраняются в файле проекта, но не показываются и не создаются: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Создать выходной файл</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Открыть выходной файл</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Удалить формат вывода</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 МБ</translation>
    </message>
    <message>
        <source>%L1 kB</source>
        <translation>%L1 КБ</translation>
    </message>
    <message>
        <source>File: %1 (%2)</source>
        <translation>Файл: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Создать выходной файл «%1» сейчас?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Перед экспортом первого файла проект нужно сохранить.
Папка проекта служит основой для всех экспортируемых файлов.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Создание вывода</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Файл «%1» будет создан заново и перезаписан! Продолжить?</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
</context>
<context>
    <name>ObjectQtvrOutputGroupBox</name>
    <message>
        <source>QTVR</source>
        <translation>QTVR</translation>
    </message>
    <message>
        <source>Image width: %1</source>
        <translation>Ширина изображения: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Размер тайла уровня:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>tiles/img%c_l%r_%y_%x.jpg</source>
        <translation>tiles/img%c_l%r_%y_%x.jpg</translation>
    </message>
    <message>
        <source>tiles_$n/img%c_l%r_%y_%x.jpg</source>
        <translation>tiles_$n/img%c_l%r_%y_%x.jpg</translation>
    </message>
    <message>
        <source>tiles/img_%C/l%L/%00Y_%00X.jpg</source>
        <translation>tiles/img_%C/l%L/%00Y_%00X.jpg</translation>
    </message>
    <message>
        <source>tiles/img_%c/l_%l/c_%x/tile_%y.jpg</source>
        <translation>tiles/img_%c/l_%l/c_%x/tile_%y.jpg</translation>
    </message>
    <message>
        <source>Generate Files</source>
        <translation>Создавать файлы</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Перекрытие:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Перекрытие 1 пиксель</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Добавлять к тайлам перекрытие в один пиксель, чтобы избежать видимых швов.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Память для сжатых данных:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Память для растров:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Размер очереди загрузки:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Размер очереди декодирования:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Встроить</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Загружать при запуске</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Декодировать при запуске</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Кэшировать при запуске</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Добавить новый уровень.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Удалить уровень.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Добавление уровней</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Добавить уровни автоматически?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Нет совмещённого изображения. Сохраните файл с параметром «Максимизировать совместимость»!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Всегда скрыты</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Всегда видны</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Показывать текущий</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Пинг-понг</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Один оборот</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Атомы QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Не удаётся записать ролик «%1»: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: дорожка изображений</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Ролик «%1» не записывается: не удаётся прочитать изображение.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: дорожка хотспотов</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: запись файла</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>заголовок ролика больше %1 МиБ</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>сжатый заголовок ролика не удаётся распаковать</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>файл заканчивается внутри атома раньше заголовка ролика</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>в файле нет заголовка ролика</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>в ролике нет объектных дорожек QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>его описание объекта отсутствует или не читается</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>его заголовок ролика обрезан</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>в нём нет дорожки изображений</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>его описание объекта задаёт сетку из %1 x %2 x %3 изображений</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n изображение лежит за концом файла; файл обрезан</numerusform>
            <numerusform>%n изображения лежат за концом файла; файл обрезан</numerusform>
            <numerusform>%n изображений лежат за концом файла; файл обрезан</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>его описание объекта и хронометраж задают %1 x %2 x %3 видов x %4 кадров, но дорожка изображений содержит %5 изображений</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>По окну</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Точно по размеру</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Столбец %1, строка %2, состояние %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Столбец %1, строка %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Подробное описание см. на &lt;a href=&quot;%1&quot;&gt;странице справки&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Сбросить параметры резкости.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Эффект:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>уровней</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Файл %1 не является файлом скина: в нём нет skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Ошибка: %1
Строка %2, столбец %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Не удаётся прочитать изображение «%1» элемента «%2» (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Веб-движок, выполняющий предпросмотр, остановился (код завершения %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>У предпросмотра нет папки для файлов: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Не удалось записать скрипт проигрывателя в %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Живой предпросмотр</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Не удалось сгенерировать скин: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Не удалось записать страницу предпросмотра: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Наклон вверх</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Наклон вниз</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Перейти по URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Открыть следующую панораму</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Вид по умолчанию</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Перейти к виду по умолчанию</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Перейти к виду</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Переключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Задать положение элемента</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Изменить положение элемента</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Переключить положение элемента</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Задать относительное положение</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Изменить относительное положение</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Задать угол элемента</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Изменить угол элемента</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Переключить угол элемента</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Запустить автовращение</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Остановить автовращение</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Переключить автовращение</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Задать масштаб элемента</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Изменить масштаб элемента</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Переключить масштаб элемента</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Задать прозрачность элемента</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Изменить прозрачность элемента</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Переключить прозрачность элемента</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Скрыть элемент</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Показать элемент</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Видео: воспроизвести</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Видео: остановить</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Видео: пауза</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Видео: вперёд</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Видео: назад</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Переключить видимость элемента</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Имитировать щелчок</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Задать текст</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Воспроизвести медиа</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Остановить медиа</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Приостановить медиа</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Воспроизвести/приостановить медиа</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Активировать медиа</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Задать громкость</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Изменить громкость</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Изменить состояние просмотра</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Изменить режим просмотрщика</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Изменить режим полигонов</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Инициализация просмотрщика</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Щелчок мыши</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Двойной щелчок мыши</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Нажато</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Кнопка мыши нажата</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Кнопка мыши отпущена</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Указатель вошёл</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Указатель ушёл</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Указатель над элементом</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Уровни загружены</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Перезагрузка уровней</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Вход в полноэкранный режим</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Выход из полноэкранного режима</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активация</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Деактивация</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Масштаб X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Сдвиг X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Сдвиг Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Поворот от севера</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Поворот)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Наклон)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>FoV</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(FoV)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(FoV)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>Мышь X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Мышь Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Холст</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Контейнер</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Изображение SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Файл SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Внешнее изображение</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Шаблон хотспота</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Маркер узла</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Модификаторы</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Сетка:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Сверху:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Справа:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Снизу:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Этот ID уже назначен другому элементу!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Привязка:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Масштабирование:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Центр:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимость:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Альфа:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Курсор-рука:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID прокси хотспота:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Ограничить вывод:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Не использовать во Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Не использовать в HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Экспорт в первый кадр</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Обычное:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Изображение:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Изменение изображения</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Изменение файла SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Файлы SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Изменение изображения SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Файлы SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Размер: %L1 КБ</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Маскирование:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Включено:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Выравнивание:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенос слов</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Авторазмер</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Вычислять</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Преобразовать в кнопку</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>При наведении:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Выбрано:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>JPEG with Alpha</source>
        <translation>JPEG с альфа-каналом</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низкое</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокое</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Выгружать SWF при скрытии</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Внешний URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>3D-искажение:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>3D-расстояние:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Узел/метка тура:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Клонировать как обычный:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Клонировать как активный:</translation>
    </message>
</context>
<context>
    <name>SkinTree</name>
    <message>
        <source> (%L1,%L2)</source>
        <translation> (%L1,%L2)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Уровень: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Разблокировать в редакторе</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Заблокировать в редакторе</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Вставить действие</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Вставить действия</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Вставить модификатор</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Вставить модификаторы</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Вставить элемент</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Вставить элементы</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Удалить все действия</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Удалить все модификаторы</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Файл проекта %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Открыть в Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>У уровня тайлов нет ширины.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>Размер тайла уровня должен быть не меньше 1 пикселя.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Тайлы «%1» не записываются: не удаётся прочитать изображение. Ранее записанные тайлы остаются.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Не удаётся закодировать тайл.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать тайл «%1»: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Уровень тайлов шириной %1 пикселей имел бы размер %1 x %2 пикселей, более %3 МБ пикселей; выберите более узкий уровень.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Индивидуальное смещение</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Компенсация биения</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Опорное изображение:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Основное смещение:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Дополнительное смещение:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Смещение строк</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Альфа наложения:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Добавить звук</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Не все изображения скина удалось записать.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Элемент ZIP «%1» повреждён (не совпадает CRC).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>В архиве элементов: %1; ZIP-архив вмещает не более %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Архив больше 4 ГиБ — больше, чем может вместить ZIP-архив.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Архив использует расширения ZIP64, которые не поддерживаются.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>Каталог ZIP-архива повреждён.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Файл не является ZIP-архивом.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>ZIP-архив повреждён в байте %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>ZIP-архив обрезан.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>ZIP-архив обрезан: отсутствует его каталог.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Элемент ZIP «%1» имеет небезопасное имя и пропущен.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>ZIP-архив обрезан в элементе «%1».</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Элемент ZIP «%1» использует метод сжатия %2, который не поддерживается.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Элемент ZIP «%1» объявляет невозможный размер: %2 байт.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>ZIP-архив распаковывается более чем в %1 байт; элемент «%2» пропущен.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>ZIP-архив распаковывается более чем в %1 байт; элемент «%2» не распакован.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Элемент ZIP «%1» распаковывается в %2 байт, больше допустимых %3; он пропущен.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Имя «%1» нельзя сохранить в архиве ZIP: оно содержит управляющие символы, начинается с «/» или буквы диска либо поднимается выше с помощью «..».</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Упакованные данные повреждены.</translation>
    </message>
</context>
</TS>
