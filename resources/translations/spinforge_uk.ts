<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ціль:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Ціль:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Поворот/нахил/FoV:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Поворот/нахил/FoV:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Зміщення X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Зміщення X/Y (/межа X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Кут:</translation>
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
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Параметри дії</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Дія:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Невідомо (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ціль</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Додати напрямну.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Кадрування</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Трансформація</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Нічого експортувати: вкажіть файли проєктів або теки із зображеннями після -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp і --askud показують діалог, якому потрібен дисплей: нічого не експортується.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Експорт &apos;%1&apos; скасовано.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Кількість зображень у теці (%L1) не збігається з кількістю зображень у проєкті (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Не вказано проєкт-шаблон (-t &lt;проєкт&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Не вдається завантажити проєкт «%1».</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Потрібно вказати теку із зображеннями (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Перетворення роликів QuickTime VR недоступне (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Пакетний експорт</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>Під час пакетного експорту виникли такі помилки:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>«%1» не створюється: запис ішов би за межі теки проєкту «%2», у «%3». Вкажіть --allowoutside, щоб дозволити це.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>Вивід &apos;%1&apos; проєкту &apos;%2&apos; не створюється: виводу такого виду не існує.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Нічого не експортується: проєкт &apos;%1&apos; не має виводів.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1-біт %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>Адреса оновлень має використовувати HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Помилка з&apos;єднання</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Оновлень немає.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Доступна нова версія %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>Доступний %1 версії %2.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Примітки до випуску</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Завантажити оновлення</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Нагадати пізніше</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Джерело оновлень не задано. Вкажіть його адресу як &quot;url&quot; у розділі [versioncheck] файлу %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не вдається прочитати файл.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Універсальний</translation>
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
        <translation>Не вдалося записати %1: %2</translation>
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
        <translation>За розміром</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим показу</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тіні</translation>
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
        <translation>низька</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Додати </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Видалити </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Не вдається прочитати шаблон програвача Flash «%1».</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Створення виводу Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Вихідний файл не має назви.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Додавання хотспотів</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: додавання метаданих</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: запис файлів</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Запис файлу</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Колірний профіль зображення не можна використати (%1); зображення вважається sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Колірний профіль зображення &apos;%1&apos; не можна використати (%2); зображення вважається sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>однієї з його частин бракує</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>одна з його частин повторюється</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>його неможливо прочитати</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>у ньому лише %1 байт</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>він порожній</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>він створений для пікселів %1, а не для пікселів %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>його заголовок вказує %1 байт, а в ньому %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>його частини пронумеровано неправильно</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>його таблиця тегів виходить за його кінець</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Трансформація зображення...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Масштабування зображення...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Зображення (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>спереду</translation>
    </message>
    <message>
        <source>right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>back</source>
        <translation>ззаду</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>up</source>
        <translation>згори</translation>
    </message>
    <message>
        <source>down</source>
        <translation>знизу</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Завантаження %1 «%2»</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Збереження %1 «%2»</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Помилка JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>у зображенні понад %1 прогресивних проходів</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>прогресивне зображення (%1 x %2 пікселів) потребувало б для декодування %3 МіБ, більше за дозволені %4 МіБ; збережене як базовий JPEG, воно читається</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Помилка PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Не вдається записати «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Не вдається прочитати RAW-файл камери: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Ця збірка не вміє читати RAW-файли камер</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Це не документ Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Документ Photoshop пошкоджено</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Непідтримуване стиснення в документі Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Не вдається прочитати документ Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Не вдається прочитати документ Photoshop: файл обривається після %1 з %2 байтів</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>бітовий формат</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>відтінки сірого</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>індексовані кольори</translation>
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
        <translation>багатоканальний</translation>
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
        <translation>Не вдається прочитати документ Photoshop: колірний режим «%1» з %2 біт на канал не підтримується</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Не вдалося прочитати рядки документа Photoshop (%1 шт., рядки з %2 по %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Пошкоджений документ Photoshop: довжина одного з розділів виходить за кінець файлу</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Не вдається прочитати файл TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Не вдається записати файл TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>Не вдалося прочитати рядки файлу TIFF (%1 шт., рядки з %2 по %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>збій під час запису</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Більше не попереджати</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Експорт HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Помилка шаблону: не вдається прочитати шаблон «%1».</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>Сторінка не має назви файлу.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Додавання вихідних файлів</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Не вдається записати сторінку «%1»: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Експорт скасовано.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Помилка шаблону
Шаблону не дозволено копіювати «%1».</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Пакет не може містити файл з назвою «%1».</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Пакет був би більшим, ніж допускає файл пакета (4 ГБ, 65534 файли).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Експорт скасовано; пакет не записано.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Запис виводу</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Не вдається записати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Не вдається записати пакет «%1»: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>Сторінка використовує файл «%1», який не вдається прочитати: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>Вивід не записується: запис ішов би за межі теки проєкту «%1», у «%2».</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Вивід не записується: його розмір береться з першого зображення «%1», яке не вдається прочитати.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Вивід не записується: його зображення беруться з ролика QuickTime VR «%1», який не вдається прочитати.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Вивід не записується: його розмір береться з першого зображення ролика «%1», який не вдається прочитати.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>Вивід не записується: його зображення були б розміром із прямокутник кадрування, %1 x %2 пікселів, більше, ніж може бути зображення (не більше %3 пікселів на сторону та %4 мегапікселів, у межах пам’яті цього комп’ютера).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>Вивід не записується: інший вивід проєкту теж записує «%1». Задайте кожному виводу власну назву файлу.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Помилка шаблону
Сторінка та її файли займали б понад %1 МБ.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>Вивід не записується: його розмір береться з першого зображення «%1», яке не вдається прочитати: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Файл зображення «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Не вдається прочитати файл зображення «%1».</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Зображення хотспотів %1 ролика «%2» пошкоджено.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Зображення %1 ролика «%2» пошкоджено.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Файл зображення «%1» пошкоджено.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>Порожнє зображення у стовпці %1, рядку %2, стані %3 неможливо опублікувати: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Зображення «%1» неможливо опублікувати: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Не вдається прочитати файл зображення «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Шаблон послідовності обчислюється надто довго; зображення сітки не отримали назв.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Файл не містить проєкту: його кореневий елемент порожній.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Сітка зображень із %1 x %2 x %3 x %4 комірок надто велика; підтримується не більше %5 комірок.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Не вдається відкрити файл!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Файл завеликий для файлу проєкту.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Помилка: %1
Рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Проєкт не збережено поверх «%1»: проєкт було створено з цього файлу.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Завантаження мініатюр</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Не вдається відкрити файл Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Файл завеликий для проєкту Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Сітка зображень із %1 x %2 x %3 комірок надто велика; підтримується не більше %4 комірок.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Базова назва зображень містить керівні символи; шаблон послідовності не імпортовано.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Назва файлу зображення у стовпці %1, рядку %2, стані %3 містить керівні символи; її не імпортовано.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Не вдається прочитати ролик QuickTime VR «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>«%1» не є об&apos;єктним роликом QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Ролик QuickTime VR «%1» пошкоджено: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Ролик QuickTime VR «%1» містить сітку з %2 x %3 x %4 x %5 зображень; підтримується не більше %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Помилка запису файлу «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Не вдалося записати зображення хотспотів «%1»: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>У проєкті не вказано ролик QuickTime VR, з якого беруться зображення.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Не вдається прочитати ролик QuickTime VR «%1»: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Сітка зображень із %1 x %2 x %3 x %4 комірок має від&apos;ємний розмір; стовпці, рядки, стани й кадри анімації нумеруються з 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Файл не є проєктом: у ньому &lt;%1&gt; там, де в проєкту &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>це зображення у відтінках сірого; читаються лише кольорові зображення (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>його кольори зберігаються не в RGB; читаються лише кольорові зображення (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>це не файл зображення, який читає програма</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрізано</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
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
        <translation>Файл із безпечним записом відкривається лише для запису.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Не вказано назву файлу.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Файл не було відкрито для запису.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>На диск записано лише %1 з %2 байтів.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Тека %1 не існує.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Тека %1 не існує, і її не вдається створити в %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Скрипту потрібно понад %1 МБ пам&apos;яті.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Скрипт виконувався довше за %1 с.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Назва налаштування має містити від 1 до %1 символів.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Налаштування «%1» більше за %2 байтів; його не збережено.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Скрипт поворотного столу може зберігати не більше %1 налаштувань; «%2» не збережено.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(виняток без тексту)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Швидка зйомка</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Зйомка кадру (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Завантаження кадру (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Пауза після зйомки</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Поворот (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Пауза після повороту</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Перервано</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Файл зображення «%1» не прийнято: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Веббраузер</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Не вдалося запустити веббраузер для %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Викликана програма завершилася з кодом %1.</translation>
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
        <translation>Файли HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Зображення:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Вбудований вебсервер</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Перезапустити сервер</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Обмеження швидкості:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Помилка вебсервера: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Адреса: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>Експорт читає цей файл (вихідне зображення, файл проєкту, маску, скін або шаблон); його не перезаписано.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Він лежить поза текою, вибраною для виводу (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Не вдається створити теку %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>елементи вкладено надто глибоко</translation>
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
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Скинути кадрування.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрування</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Повернути зображення:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Взяти колір тла із зображення.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>прозорий</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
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
        <translation>Українська</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Переклад українською: команда Spinforge.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Увага: налаштуйте кадрування або скористайтеся &lt;a href=&apos;autocrop&apos;&gt;автокадруванням&lt;/a&gt;, щоб обрізати тло!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Увага: компенсація биття може дати неточний результат. Для кращого результату налаштуйте її параметри або &lt;a href=&apos;anchorimage&apos;&gt;виберіть інше опорне зображення!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Обробка зображень</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>За розміром вікна</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Масштаб 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Показати лінійки</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Режим показу</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Кадрування</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Кадрувати зображення.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Рівні</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Налаштувати рівні.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>Р&amp;ізкість</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Підвищити різкість зображення.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Маска</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Малювати маски.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Трансформація</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Трансформувати зображення.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Стовпець: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Рядок: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Стан: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Режим показу:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Масштаб: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Параметри кадрування</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Параметри рівнів</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Параметри різкості</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Параметри маски</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Параметри трансформації</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Зміна кадрування</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Зміна орієнтації</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Зміна кольору тла</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Зміна рівнів</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Зміна температури/відтінку</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Зміна різкості</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Зміна параметра маски</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Зміна кольору маски</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Зміна меж маски</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Створення багатокутника маски</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Видалення багатокутника маски</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Зміна багатокутника маски</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Копіювання маски у стовпці</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Копіювання маски в рядки</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Копіювання маски у стани</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Зміна індивідуальної трансформації</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Зміна компенсації биття</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Зміна опорного зображення компенсації биття</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Якість зображення:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Ступінь стиснення (лише для JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низька</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Тека зображень:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Вибір теки зображень</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Вибрати...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Створити проєкт:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Назва проєкту:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>перетворений</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Відкрити новий проєкт після експорту:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Зберегти формат як типовий</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>У теці зображень лежать вихідні зображення; виберіть іншу теку.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>«%1» — одне з вихідних зображень; виберіть іншу теку зображень або інший шаблон.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Шаблон дає назву «%1» кільком зображенням.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Виберіть теку зображень.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>Перетворення зупинено.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Не вдається записати «%1»</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Точкові й полігональні хотспоти</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Хотспоти-області</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Список хотспотів</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Хотспоти</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Додати хотспот:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Додати точковий хотспот (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Додати полігональний хотспот (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Показувати підказки:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>стовпці</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>рядки</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Стовпець: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Рядок: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Стан: </translation>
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
        <translation>ID у скіні:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Використати в усіх стовпцях</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Використати в усіх рядках</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Використати для стану</translation>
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
        <translation>Ціль:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Видалити хотспот</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Повторювати хотспоти:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Стани</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Хотспот</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Додати новий хотспот.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Видалити хотспот.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Зображення:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Інструмент:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Намалювати прямокутник.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Намалювати заокруглений прямокутник.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Намалювати еліпс.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Намалювати багатокутник.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Гумка</translation>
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
        <translation>Видалити вибрані хотспоти (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>Зображення не має назви файлу, тому його зображення хотспотів неможливо записати.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Редактор хотспотів</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Недостатньо пам&apos;яті!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Усі 255 хотспотів-областей уже використано.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Хотспот %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Стан %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Рядок %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Стовпець %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>усі</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>ID хотспота має бути унікальним і непорожнім!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Видалити хотспот</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Ви впевнені?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Видалити хотспоти</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Точковий хотспот: двічі клацніть на зображенні, щоб розмістити його. Полігональний хотспот: двічі клацніть, щоб почати його, клацайте, щоб додати вершини, і клацніть правою кнопкою, щоб завершити.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Зберегти зміни хотспотів у проєкті?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Вхід:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Відкрити світловий стіл</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Розташування файлів:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Шлях:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Налаштування послідовності</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Стовпці:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Рядки:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Стани:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Перевірити шаблон</translation>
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
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Базовий шлях</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Файл QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Об&apos;єктний ролик QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Усі файли знайдено!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Файл «%1» не знайдено!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Додайте окремі зображення у вікні світлового стола.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Розмір зображення:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Стовпці:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Рядки:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Стани:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Вхідні зображення:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Запасні зображення:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Світловий стіл (лише читання)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Світловий стіл</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Зміна розміру сітки</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Сітка з %1 x %2 x %3 зображень надто велика.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Стан %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Імпорт зображень</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Вихідний файл:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Вихідний файл</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Відкрити скін</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Скін Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Ширина зображення:</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пікс.</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>Ширина вікна</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Висота вікна</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Зберігати пропорції</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Увімкнути масштабування</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Типово:</translation>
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
        <translation>Переміщення:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Режим автопереміщення</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Автовідтворення</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Затримка:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Текстове поле хотспота</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимість:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенесення слів</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Тло:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радіус:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Полігональні хотспоти</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Режим показу:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Колір тла:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Колір рамки:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Скін:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Змінити...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Файл...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Коліщатко миші:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Створювати файл HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Параметри шаблону</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Вивід за шаблоном</translation>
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
        <translation>Вихідний файл шаблону</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Усі (*.*)</translation>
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
        <translation>Згладжування:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Хотспоти</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Багатороздільність</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Вивід Flash</translation>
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
        <translation>Параметри зображень</translation>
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
        <translation>JPEG з альфа-каналом</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Якість зображення:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Порожні зображення:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Повторювати попереднє зображення</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Розмір вікна зображення:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадрів:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Масштабування сцени:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Масштабування зображення:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Скін/контролер</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Зовнішній контролер:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Альфа:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Прив&apos;язка:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Текст завантаження:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Ліворуч:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Згори:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Індикатор завантаження:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висота:</translation>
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
        <translation>Зображення завантаження:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Завантаження/попередній перегляд</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Відтінки сірого</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепія</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Якість попереднього перегляду:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Роздільність:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чутливість:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Рух:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Інерція</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Миша:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Вимкнути в браузері</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Клавіатура:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Локальна безпека:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Дозволити доступ до мережі</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Дозволити доступ до локальних файлів або до мережі, якщо SWF завантажено локально.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Контекстне меню</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Додати пункт «На весь екран»</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Текст посилання:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Завантаження (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Зображення передзавантажувача</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Файл конфігурації %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Багатороздільність</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Вивід HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Параметри зображень</translation>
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
        <translation>Якість зображення:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Шлях виводу зображень:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Тека для зображень об&apos;єкта</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Передзавантаження:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>передзавантажувати всі зображення</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Розмір вікна зображення:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Тло:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимість:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Масштабування зображення:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скін</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Формат зображень:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Перетворити SVG на PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Тека для зображень скіна</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чутливість:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Рух:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Інерція</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Миша:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Подвійне клацання:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Перемкнути повноекранний режим</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Клавіатура:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Параметри зображень</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Розмір вікна:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Стан %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Стан при натиснутій кнопці миші:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Ролик QuickTimeVR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Вивід QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Якість зображення:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Вебсервер</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Зображення/редактор скінів</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Вивід:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Підтверджувати перезапис</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Створювати після задання параметрів</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Зберігати файли TIFF зі стисненням</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Оновлення:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Перевіряти оновлення кожні 7 днів</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Включно з бета-версіями</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Панель інструментів:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Сховати панель «Файл»</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Зйомка:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Показувати діагностичні повідомлення у вікні журналу</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Скинути попередження</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Вікна попереджень:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Вибрати...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Тека скінів:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Вибір типової теки скінів</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Тека контролерів:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Вибір типової теки контролерів</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Тека шаблонів:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Вибір типової теки шаблонів</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Тека поворотних столів:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Вибір типової теки поворотних столів</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Типова тека:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Суфікс файлу:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Налаштування вбудованого вебсервера</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Відкривати вивід HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Використовувати вбудований вебсервер</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Доступ через мережу:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Лише локальний хост</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Якщо позначено, вебсервер приймає з&apos;єднання лише на адресі localhost.</translation>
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
        <translation>Налаштування зображень/редактора скінів</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Прямокутний</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Трикутний</translation>
    </message>
    <message>
        <source>Hermite</source>
        <translation>Ерміт</translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation>Ганн</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Геммінг</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Блекман</translation>
    </message>
    <message>
        <source>Gaussian Blurry</source>
        <translation>Гаусс (м&apos;який)</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Гаусс (різкий)</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Квадратичний</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Кубічний</translation>
    </message>
    <message>
        <source>Catmull-Rom</source>
        <translation>Катмулл-Ром</translation>
    </message>
    <message>
        <source>Mitchell</source>
        <translation>Мітчелл</translation>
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
        <translation>Блекман/Бессель</translation>
    </message>
    <message>
        <source>Blackman/sinc</source>
        <translation>Блекман/sinc</translation>
    </message>
    <message>
        <source>Interpolation Filter:</source>
        <translation>Фільтр інтерполяції:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Що вище значення, то краща якість у вікнах попереднього перегляду, але то більше потрібно оперативної пам&apos;яті.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пікс.</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Розмір зображення попереднього перегляду:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Редактор скінів:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Запам&apos;ятовувати відкриті панелі властивостей</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Щоб увімкнути вибрану мову, перезапустіть програму.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Закриття:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Виходити після закриття останнього вікна</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Дані користувача</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Дата й час:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторські права:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Інформація:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>По горизонталі:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>по колу</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>навпаки</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>По вертикалі:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Поміняти:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>горизонталь/вертикаль</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Типовий вигляд</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточний</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Стовпець:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Рядок:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Скинути типовий вигляд</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Перейти до типового вигляду</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Зробити поточний вигляд типовим</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Параметри перегляду</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Типовий вигляд</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Зберегти поточний вигляд як типовий для об&apos;єктного ролика?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Редактор скінів</translation>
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
        <translation>Властивості</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Вирізання дії</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Вирізання дій</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Вирізання модифікатора</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Вирізання модифікаторів</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Вирізання елементів</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Вирізання елемента «%1»</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Створення текстового елемента вставленням</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Вставити дії</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Вставити дію</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Вставити модифікатори</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Вставити модифікатор</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Вставити елементи</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Вставлення елемента «%1»</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Створення прямокутника</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Створення текстового елемента</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Створення зовнішнього елемента</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Створення шаблону хотспота</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Створення елемента-маркера</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Створення контейнера</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Імпорт нових зображень</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Створення елемента зображення</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Створення елементів зображень</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Імпорт нових кнопок</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Створення кнопки</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Створення кнопок</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Імпорт SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Створення елемента SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Створення елементів SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Імпорт SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Створення елемента Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Створення елементів Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Файли SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Файли SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Додавання стандартного індикатора завантаження</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Завантаження...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Розблокувати в редакторі</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Заблокувати в редакторі</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Переміщення елемента «%1»</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Переміщення елементів</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Зміна розміру елементів</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Зміна розміру елемента «%1»</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Видалення елемента «%1»</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Видалення елементів</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Зміна порядку елемента «%1»</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Зміна порядку елементів</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Зміна елемента «%1»</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Зміна елементів</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Перетворення зображення «%1» на кнопку</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Перетворення зображень на кнопки</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Вирівнювання елементів</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Розподіл елементів</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Видалити всі модифікатори</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Видалити всі дії</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Створення дії</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Зміна дії</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Зміна порядку дій</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Видалення дії</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Створення модифікатора</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Зміна модифікатора</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Зміна порядку модифікаторів</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Видалення модифікатора</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Зміна звуку</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Видалення звуку</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Зміна налаштувань скіна</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Скін Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Редактор скінів: незбережені зміни</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Зберегти зміни у скіні?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Відкрити скін</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Цей файл скіна створено в новішій версії Skyloom.
Деякі функції можуть не працювати.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Зберегти скін</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Очистити меню</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Додати звук MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Звук MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Додавання звуків</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Додавання звуку</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Створення елемента SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Немає шаблону маркера</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Потрібно визначити шаблон маркера з ID елемента &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Створення маркера з вузла туру</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Виділення</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Курсор виділення.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;Контейнер</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Намалювати контейнер.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Прямокутник</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Намалювати прямокутник.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Намалювати текстове поле.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Зображення</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Додати зображення.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>К&amp;нопка</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Додати кнопку.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Додати масштабовану векторну графіку.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Додати елемент Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>З&amp;овнішній</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Додати зовнішнє зображення або SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Хотспот</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Додати шаблон хотспота.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>За верхнім краєм</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>За центром по вертикалі</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>За нижнім краєм</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>За лівим краєм</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>За центром по горизонталі</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>За правим краєм</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>При наведенні</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>&amp;Елементи</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Створити новий скін.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Імпорт скіна...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Експорт скіна як...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Недавні файли</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Вирізати виділене в буфер обміну.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Копіювати виділене в буфер обміну.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Вставити вміст буфера обміну в поточне виділення.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Заблокувати/розблокувати вибрані об&apos;єкти в редакторі.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Зняти виділення</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Прив&apos;язка до сітки</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Прив&apos;язка до напрямних</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Прикріпити дерево</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Відкріпити дерево</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Прикріпити панель властивостей</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Відкріпити панель властивостей</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Компактне дерево</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Режим однієї панелі властивостей</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Показати дії</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Показати модифікатори</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Живий попередній перегляд</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Додати звук...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Додати стандартний індикатор завантаження до поточного скіна.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Панель властивостей</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Закрити редактор скінів.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Помилка запису файлу «%1»: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скін</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Скін відкрито без частин, які не вдається прочитати.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Створити дроплет</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Обробка зображень</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Параметри перегляду</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Дані користувача</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Зберігати значення у файлах проєкту</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Не створювати вивід</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Виводити Spinforge на передній план</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Запитувати:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Створити...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Назва дроплета</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Дроплет «%1» уже існує! Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Помилка під час створення дроплета «%1»!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Правова інформація</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревізія</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Коміт:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Довідка:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Сторінка довідки</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>Ел. пошта:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Поворотний стіл</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Керування камерою/поворотним столом</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Знімок</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Зробити пробний знімок.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Перемкнути &amp;Live View</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Увімкнути/вимкнути Live View.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Перезняти</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Перезняти поточне зображення.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Стовпець: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Рядок: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Стан: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Масштаб: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>За розміром</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Повернути зображення:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Режим показу:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тіні</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Відкріпити попередній перегляд</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Відкріпити Live View в окреме вікно.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Під&apos;єднати камеру</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Під&apos;єднати поворотний стіл</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Поворотний стіл:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Змінити дані користувача</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Файл проєкту:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новий проєкт</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Нумеровані теки</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Автоматично вибирає назву теки.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Шлях до зображень</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Шлях до зображень:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Рядки:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Стани:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Стовпці:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Розмірність:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Зйомка:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Рядок:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Більше параметрів</translation>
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
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Спуск:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Затримка перед спуском:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Затримка після спуску:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Джерело зображень</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Відстежувана тека</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Відстежувана тека:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Відстежувана тека для вхідних зображень</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Зберігання:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Зйомка в ОЗП</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Чергування</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Перейменувати файли зображень:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Джерело зображень:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Налаштування камери</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Програма експозиції:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Діафрагма:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Витримка:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Баланс білого:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Формат зображень:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Стиснення:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Налаштування поворотного столу</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Відкріпити керування поворотним столом в окреме вікно.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Керування поворотним столом</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Почати зйомку</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Почати швидку зйомку</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Один крок</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Перервати зйомку</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Розмір зображення:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Прикріпити попередній перегляд</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Прикріпити Live View до головного вікна.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Прикріпити керування поворотним столом до головного вікна.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;типово&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Можна також використовувати поля даних користувача, наприклад title або author (малими літерами).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Менше параметрів</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Стан %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Камеру не під&apos;єднано!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Поворотний стіл не під&apos;єднано!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Спочатку виберіть шлях до зображень.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>У режимі швидкої зйомки камера спрацьовує за сигналом поворотного стола.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Переконайтеся, що поворотний стіл з&apos;єднано з камерою кабелем спуску!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Від&apos;єднати камеру</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Від&apos;єднати поворотний стіл</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Камеру не знайдено. Під&apos;єднайте камеру через USB і увімкніть її.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Напрямна</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонталі</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикалі</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пікселі</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсотки</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Дзеркально</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Глобальна</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокована</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положення:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Видалити всі модифікатори</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Видалити всі дії</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>Вихідний файл не має назви.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Не вдається закодувати зображення хотспотів «%1»</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Не вдається завантажити скін «%1»: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>Вивід не записано: скін «%1» не вдається прочитати повністю.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Не вдається прочитати файл «%1»</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Не вдається записати файл «%1»: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Зображення не мають розміру: прямокутник кадрування порожній.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>Вікно програвача не має розміру.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Опубліковані зображення мали б нульовий розмір.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>Вивід не записано: вікно програвача розміром %1 x %2 пікселів завелике. Зображення створюються за розміром вікна, а сторона може мати не більше %3 пікселів.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Вивід не записано: ширина вікна програвача, «%1», не є цілим числом пікселів від 1 до %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Вивід не записано: висота вікна програвача, «%1», не є цілим числом пікселів від 1 до %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>Вивід не записано: його зображення мали б розмір %1 x %2 пікселів; сторона може мати не більше %3 пікселів.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Експорт скасовано.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Додавання зображень</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Розбиття зображень на тайли</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Ролик не записується: не вдається прочитати зображення.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Не вдається записати зображення ролика: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Текст скіна «%1» зупинено: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Скін не знайдено</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Не вдається відкрити скін «%1»</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Додавання зображень</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Створення виводу Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Вихідний файл не має назви.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Не вдається прочитати шаблон програвача Flash «%1».</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Опубліковані зображення мали б нульовий розмір.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Запис файлу</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Не вдається створити частину ролика.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Пікселі</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсотки</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Експорт зображень</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Експорт хотспотів</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Шаблон послідовності — це вираз скрипту, який обчислюється один раз для кожної клітинки сітки; його значення — ім&apos;я файлу зображення цієї клітинки відносно теки введення. Під час кожного обчислення задано такі імена:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>позиція клітинки, кожна відлічується від 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>розмір сітки</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt;, доповнений зліва символом &lt;code&gt;fill&lt;/code&gt; (пробілом, якщо його не вказано) до &lt;code&gt;width&lt;/code&gt; знаків; &lt;code&gt;fill&lt;/code&gt; — та сама функція</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>те саме, з доповненням справа</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>метадані проєкту, якщо вони відомі</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Приклади для сітки з 36 стовпців і 2 рядів:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Стовпець %1, ряд %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Вікно «Вхід» під час введення показує імена, які шаблон дає для першої та останньої клітинки. Шаблон, який виконується надто довго або не дає тексту, показує замість імені текст помилки.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>uk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Проєкт розташовує фотографії об&apos;єкта в сітці: стовпці — це положення навколо об&apos;єкта, ряди — висоти зйомки, стани — варіанти об&apos;єкта. Усе інше про фільм (обробка, параметри перегляду, метадані, хотспоти й виходи) зберігається у файлі проєкту (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Шаблони послідовності</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Відлік позицій</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Малювання масок і хотспотів</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>У вікні «Вхід» вибирається, звідки беруться зображення:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Окремі зображення&lt;/b&gt;: зображення додаються й упорядковуються у вікні «Світловий стіл» (Вхід › Відкрити світловий стіл або кнопка «Світловий стіл» головного вікна).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Послідовність зображень&lt;/b&gt;: зображення теки, імена файлів яких відповідають шаблону; кожна клітинка сітки отримує ім&apos;я, яке дає для неї шаблон.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Стовпці, ряди та стани відлічуються від 0 скрізь, де показано позицію: у попередньому перегляді шаблону у вікні «Вхід», у підказках світлового столу та в його списку станів.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Багатокутники масок (Обробка зображень, Маски), а також багатокутники й точки хотспотів (Редактор хотспотів) починаються з &lt;b&gt;подвійного клацання&lt;/b&gt; на зображенні. Інші вершини багатокутника додаються одинарними клацаннями; клацання правою кнопкою завершує його.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Довідка › Перевірити оновлення читає стрічку оновлень (адресу HTTPS). Типово стрічку не задано, тож перевірка сама не запускається. Щоб використати стрічку, вкажіть її адресу як &lt;code&gt;url&lt;/code&gt; у розділі &lt;code&gt;[versioncheck]&lt;/code&gt; файлу налаштувань програми, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>HTTPS-адреса стрічки</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Без вікна програма створює вихідні файли проєкту або теки зображень, підставленої в проєкт-шаблон:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметри</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>тека-зображень</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>спершу показати вікно обробки зображень, параметрів перегляду або даних користувача</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>записати файл проєкту в теку зображень</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>не створювати вивід</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>дозволити запис виводу поза текою проєкту; без цього параметра такий вивід відхиляється</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>вести журнал у spinforge.log у поточній теці</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Експорт ніколи не замінює файл, який читає проєкт (його зображення, файл проєкту, маски хотспотів, скін або шаблон сторінки).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Пакетний експорт</translation>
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
        <translation>Полігон</translation>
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
        <translation>ID у скіні</translation>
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
        <translation>Ціль</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Полігон</translation>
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
        <translation>Не вдалося прочитати зображення хотспотів «%1». Файл залишиться без змін, доки ви не почнете малювати на цьому зображенні.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>Зображення хотспотів «%1» має розмір %2 x %3 пікселів, а зображення — %4 x %5. Показано частину, що перекривається; файл залишиться без змін, доки ви не почнете малювати на цьому зображенні.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Назва файлу «%1» виходить за межі вихідної теки.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>Сторінка та її файли займали б понад %1 МБ.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Зображення попереднього перегляду розміром %1 x %2 пікселів надто велике: жодна сторона не може перевищувати %3 пікселів.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(значення без тексту)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Шаблон створив би понад %1 файлів.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Шаблон додав би понад %1 файлів.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Будь-який файл (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Повноекранний режим</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Повноекранний режим без рамки</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Резервний Flash-програвач</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash-фільм об&apos;єкта</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash-об&apos;єкт</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Надавати перевагу Flash, якщо доступний</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Показувати таблицю даних користувача</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Додати таблицю даних користувача</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Колір рамки таблиці</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Колір тексту таблиці</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Колір тла таблиці</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Вбудований XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Створити маніфест кешу HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Додаткові параметри:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Увімкнути інтерфейс JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пакунок Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Усі файли виходу в одному файлі пакунка — для вбудованого вебсервера й для передавання іншим.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Показувати панель керування QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Використовувати DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Звук відтворюється власним аудіопрогравачем сторінки.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Вбудувати звуковий файл</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Звуковий файл</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Назва звуку</translation>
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
        <translation>Немає скіна для генерування.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Не вдалося записати такі файли скіна: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Тека зображень скіна «%1» має бути задана відносно скрипта скіна.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Скинути рівні.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс білого</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Темп.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Відтінок:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Вибрати нейтральний колір.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>Експорт %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Обробка зображень %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Параметри перегляду %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Дані користувача %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Створити новий проєкт.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Відкрити проєкт.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Взяти колір маски із зображення.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Розмиття країв:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Маска від краю</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Згори</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Активний багатокутник</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Використати в усіх стовпцях</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Використати в усіх рядках</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Використати в усіх станах</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Скопіювати маску в усі стовпці.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Скопіювати маску в усі рядки.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Скопіювати маску в усі стани.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Буде створено копію маски в кожному стовпці.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Буде створено копію маски в кожному рядку.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Буде створено копію маски в кожному стані.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Копіювання маски</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Ви впевнені?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Двічі клацніть на зображенні, щоб почати багатокутник, клацайте, щоб додати вершини, і клацніть правою кнопкою, щоб завершити його.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Параметри модифікатора</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Модифікатор</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ціль:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Коефіцієнт:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Зміщення:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Модифікатор</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коефіцієнт</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Зміщення</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Перезняти</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Перезняти неможливо!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Показати у вікні попереднього перегляду</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Захоплення/прокручування</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютне</translation>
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
        <translation>Ширина зображення: %1, Flash %2</translation>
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
        <translation>Ширина зображення: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Окремі зображення</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Стрічка зображень</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Послідовність зображень</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Файл: %1
Розмір: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Стовпець %1, рядок %2, стан %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Зворотний порядок</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Сортувати за назвою файлу</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Переміщення зображень</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Пошук зображень</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Додавання зображень</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Додати зображення</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n файл не є зображенням і його пропущено:
%1</numerusform>
            <numerusform>%n файли не є зображеннями і їх пропущено:
%1</numerusform>
            <numerusform>%n файлів не є зображеннями і їх пропущено:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Світловий стіл</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n зображення не вдалося прочитати, його показано як заповнювач:
%1</numerusform>
            <numerusform>%n зображення не вдалося прочитати, їх показано як заповнювачі:
%1</numerusform>
            <numerusform>%n зображень не вдалося прочитати, їх показано як заповнювачі:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Вилучення зображень</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Створити новий проєкт.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Відкрити проєкт.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Зберегти проєкт.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Зберегти проєкт під іншою назвою.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Зберегти як типові</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Зберегти поточні налаштування як типові.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>Ск&amp;инути типові</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Скинути поточні типові налаштування до системних.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Зберегти як дроплет...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Зберегти як дроплет</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Зберегти як шаблон...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Про %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Довідка в мережі</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Редактор скінів...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Запустити редактор скінів.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Вбудований вебсервер...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Показати вікно вбудованого вебсервера.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Керування камерою/поворотним столом...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Показати вікно керування камерою та поворотним столом.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Недавні файли</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Створити із шаблону</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Оновлення проєкту</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Файл проєкту %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Файл проєкту Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Очистити меню</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>новий_проєкт</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Збереження файлу проєкту %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Незбережені зміни</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Зберегти зміни?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Скидання типових налаштувань</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Справді скинути ваші типові налаштування до системних?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Зберегти як шаблон</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Назва шаблону</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Назва шаблону не може містити &quot;/&quot; або починатися з &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>«%1» уже існує. Замінити?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Перед експортом першого файлу проєкт потрібно зберегти.
Тека проєкту є основою для всіх експортованих файлів.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Створити все</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Усі вихідні файли буде створено заново й перезаписано! Продовжити?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Створення файлу %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Зйомка</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Вибрати вхід</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Виберіть формат входу та зображення.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Світловий стіл</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Відкрити світловий стіл, щоб додавати й упорядковувати зображення.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Обробити зображення</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Кадрувати й обробляти зображення.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Перетворити зображення та створити новий проєкт.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Параметри перегляду</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Змінити параметри перегляду й типовий вигляд.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Дані користувача</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Змінити поля даних користувача (відомості, що додаються до вихідного файлу).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Хотспоти</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Змінити/додати хотспоти.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Новий формат виводу:</translation>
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
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Додати новий формат виводу.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Відкрити після створення</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Створити всі вихідні файли.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Початковий стовпець</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Початковий рядок</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Початковий стан</translation>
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
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторські права</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>Визначено хотспотів: %L1</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Файл проєкту</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Розмір зображення</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Розмірність</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>Стовпців: %L1, рядків: %L2</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Відкрити керування камерою та поворотним столом.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Закрити вікно цього проєкту.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Закрити всі вікна й вийти.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Довідка в мережі</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Не вдалося записати сторінку довідки в теку даних програми.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Не вдається завантажити проєкт «%1».</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Створення виводу</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>Вивід записується поза текою проєкту «%1», у:
%2

Файли там з назвами виводу буде замінено. Записати туди?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Не вдається відкрити &apos;%1&apos;: такого файлу чи теки немає.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Знайдено %n проблему. Перші %1:</numerusform>
            <numerusform>Знайдено %n проблеми. Перші %1:</numerusform>
            <numerusform>Знайдено %n проблем. Перші %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Виводи виду, невідомого цій програмі, зберігаються у файлі проєкту, але не показуються й не створюються: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Створити вихідний файл</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Відкрити вихідний файл</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Вилучити формат виводу</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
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
        <translation>Створити вихідний файл «%1» зараз?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Перед експортом першого файлу проєкт потрібно зберегти.
Тека проєкту є основою для всіх експортованих файлів.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Створення виводу</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Файл «%1» буде створено заново й перезаписано! Продовжити?</translation>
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
        <translation>Ширина зображення: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Розмір тайла рівня:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пікс.</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Назва файлу:</translation>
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
        <translation>Створювати файли</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Перекриття:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Перекриття 1 піксель</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Додавати до тайлів перекриття в один піксель, щоб уникнути видимих швів.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Пам&apos;ять для стиснених даних:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Пам&apos;ять для растрів:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Розмір черги завантаження:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Розмір черги декодування:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Вбудувати</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Завантажувати під час запуску</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Декодувати під час запуску</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Кешувати під час запуску</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Додати новий рівень.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Вилучити рівень.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Додавання рівнів</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Додати рівні автоматично?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Немає зведеного зображення. Збережіть файл із параметром «Максимальна сумісність»!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Завжди приховані</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Завжди видимі</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Показувати поточний</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Пінг-понг</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Один оберт</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Атоми QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Не вдається записати ролик «%1»: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: доріжка зображень</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Ролик «%1» не записується: не вдається прочитати зображення.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: доріжка хотспотів</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: запис файлу</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>заголовок ролика більший за %1 МіБ</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>стиснений заголовок ролика не вдається розпакувати</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>файл закінчується всередині атома раніше за заголовок ролика</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>у файлі немає заголовка ролика</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>у ролику немає об&apos;єктних доріжок QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>його опис об&apos;єкта відсутній або не читається</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>його заголовок ролика обрізано</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>у ньому немає доріжки зображень</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>його опис об&apos;єкта задає сітку з %1 x %2 x %3 зображень</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n зображення лежить за кінцем файлу; файл обрізано</numerusform>
            <numerusform>%n зображення лежать за кінцем файлу; файл обрізано</numerusform>
            <numerusform>%n зображень лежать за кінцем файлу; файл обрізано</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>його опис об&apos;єкта й хронометраж задають %1 x %2 x %3 видів x %4 кадрів, але доріжка зображень містить %5 зображень</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>За вікном</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Точно за розміром</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонталі</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикалі</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Стовпець %1, рядок %2, стан %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Стовпець %1, рядок %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Докладний опис наведено на &lt;a href=&quot;%1&quot;&gt;сторінці довідки&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Скинути параметри різкості.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Ефект:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радіус:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пікс.</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Поріг:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>рівнів</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Файл %1 не є файлом скіна: у ньому немає skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Помилка: %1
Рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Не вдається прочитати зображення «%1» елемента «%2» (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Вебрушій, що виконує попередній перегляд, зупинився (код завершення %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>Попередній перегляд не має теки для файлів: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Не вдалося записати скрипт програвача в %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Живий попередній перегляд</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Не вдалося згенерувати скін: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Не вдалося записати сторінку попереднього перегляду: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Поворот ліворуч</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Поворот праворуч</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Нахил угору</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Нахил униз</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Перейти за URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Відкрити наступну панораму</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Типовий вигляд</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Перейти до типового вигляду</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Перейти до вигляду</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Перемкнути повноекранний режим</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Вийти з повноекранного режиму</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Задати положення елемента</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Змінити положення елемента</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Перемкнути положення елемента</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Задати відносне положення</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Змінити відносне положення</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Задати кут елемента</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Змінити кут елемента</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Перемкнути кут елемента</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Запустити автообертання</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Зупинити автообертання</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Перемкнути автообертання</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Задати масштаб елемента</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Змінити масштаб елемента</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Перемкнути масштаб елемента</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Задати прозорість елемента</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Змінити прозорість елемента</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Перемкнути прозорість елемента</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Сховати елемент</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Показати елемент</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Відео: відтворити</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Відео: зупинити</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Відео: пауза</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Відео: вперед</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Відео: назад</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Перемкнути видимість елемента</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Імітувати клацання</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Задати текст</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Відтворити медіа</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Зупинити медіа</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Призупинити медіа</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Відтворити/призупинити медіа</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Активувати медіа</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Задати гучність</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Змінити гучність</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Змінити стан перегляду</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Змінити режим переглядача</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Змінити режим полігонів</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Ініціалізація</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Ініціалізація переглядача</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Клацання миші</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Подвійне клацання миші</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Натиснуто</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Кнопку миші натиснуто</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Кнопку миші відпущено</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Вказівник увійшов</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Вказівник вийшов</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Вказівник над елементом</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантаження</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Рівні завантажено</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Перезавантаження рівнів</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Вхід у повноекранний режим</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Вихід із повноекранного режиму</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активація</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Деактивація</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Обертання</translation>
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
        <translation>Зсув X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Зсув Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Поворот від півночі</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Поворот)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Нахил</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Нахил)</translation>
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
        <translation>Миша X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Миша Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Полотно</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Контейнер</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Зображення SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Файл SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Зовнішнє зображення</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Шаблон хотспота</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Маркер вузла</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Модифікатори</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Сітка:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Згори:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Ліворуч:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Праворуч:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Знизу:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Цей ID уже призначено іншому елементу!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положення:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Прив&apos;язка:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Масштабування:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Центр:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Кут:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимість:</translation>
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
        <translation>ID проксі хотспота:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Обмежити вивід:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Не використовувати у Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Не використовувати в HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Експорт у перший кадр</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Звичайне:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Зображення:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Зміна зображення</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Зміна файлу SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Файли SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Зміна зображення SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Файли SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Розмір: %L1 КБ</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Змінити...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Маскування:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Тло:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Увімкнено:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радіус:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Вирівнювання:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>За шириною</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенесення слів</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Авторозмір</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Смуга прокручування</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Обчислювати</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Перетворити на кнопку</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>При наведенні:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Вибрано:</translation>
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
        <translation>JPEG з альфа-каналом</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Якість:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низька</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Вивантажувати SWF під час приховування</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Зовнішній URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>3D-спотворення:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>3D-відстань:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пікс.</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Вузол/мітка туру:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Клонувати як звичайний:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Клонувати як активний:</translation>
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
        <translation> (Рівень: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Розблокувати в редакторі</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Заблокувати в редакторі</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Вставити дію</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Вставити дії</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Вставити модифікатор</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Вставити модифікатори</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Вставити елемент</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Вставити елементи</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Видалити всі дії</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Видалити всі модифікатори</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Файл проєкту %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Відкрити у Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Рівень тайлів не має ширини.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>Розмір тайла рівня має бути не менше 1 пікселя.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Тайли «%1» не записуються: не вдається прочитати зображення. Раніше записані тайли залишаються.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Не вдається закодувати тайл.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Не вдається записати тайл «%1»: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Рівень тайлів завширшки %1 пікселів мав би розмір %1 x %2 пікселів, понад %3 МБ пікселів; виберіть вужчий рівень.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрування</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Індивідуальне зміщення</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Компенсація биття</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Опорне зображення:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Основне зміщення:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Додаткове зміщення:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Зміщення рядків</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Альфа накладання:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Додати звук</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Не всі зображення скіна вдалося записати.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Елемент ZIP «%1» пошкоджено (не збігається CRC).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>В архіві елементів: %1; ZIP-архів вміщує не більше %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Архів більший за 4 ГіБ — більше, ніж може вмістити ZIP-архів.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Архів використовує розширення ZIP64, які не підтримуються.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>Каталог ZIP-архіву пошкоджено.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Файл не є ZIP-архівом.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>ZIP-архів пошкоджено в байті %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>ZIP-архів обрізано.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>ZIP-архів обрізано: його каталог відсутній.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Елемент ZIP «%1» має небезпечну назву, його пропущено.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>ZIP-архів обрізано в елементі «%1».</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Елемент ZIP «%1» використовує метод стиснення %2, який не підтримується.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Елемент ZIP «%1» оголошує неможливий розмір: %2 байтів.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>ZIP-архів розпаковується в понад %1 байтів; елемент «%2» пропущено.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>ZIP-архів розпаковується в понад %1 байтів; елемент «%2» не розпаковано.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Елемент ZIP «%1» розпаковується в %2 байтів, більше за допустимі %3; його пропущено.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Назву «%1» не можна зберегти в архіві ZIP: вона містить керівні символи, починається з «/» або літери диска чи піднімається вище за допомогою «..».</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Упаковані дані пошкоджено.</translation>
    </message>
</context>
</TS>
