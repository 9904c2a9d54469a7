<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>سرعت:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>هدف:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>هدف:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>چرخش/شیب/میدان دید:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>چرخش/شیب/میدان دید:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>جابه‌جایی X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>جابه‌جایی X/Y (/حد X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>زاویه:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>مقیاس X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>شفافیت:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>سطح:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>حالت:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>تنظیمات کنش</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>کنش</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>منبع:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>کنش:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>ناشناخته (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>کنش</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>منبع</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>پارامترها</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>هدف</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>افزودن خط راهنما.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>سطوح</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>تیز کردن</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>ماسک‌ها</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تبدیل</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>چیزی برای صدور نیست: پرونده‌های پروژه یا پوشه‌های تصاویر را پس از ‎-x نام ببرید.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>‎--askprocess، ‎--askvp و ‎--askud پنجرهٔ گفتگویی نشان می‌دهند که به نمایشگر نیاز دارد: چیزی صادر نمی‌شود.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>صدور &apos;%1&apos; لغو شد.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>تعداد تصاویر پوشه (%L1) با تعداد تصاویر پروژه (%L2) مطابقت ندارد!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>هیچ پروژهٔ الگویی داده نشده است (-t &lt;پروژه&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>پروژهٔ &apos;%1&apos; بار نمی‌شود.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>باید پوشه‌ای حاوی تصاویر بدهید (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>تبدیل فیلم‌های QuickTime VR در دسترس نیست (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>صدور دسته‌ای</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>صدور دسته‌ای این خطاها را گزارش کرد:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; ساخته نمی‌شود: بیرون از پوشهٔ پروژه &apos;%2&apos;، در &apos;%3&apos; نوشته می‌شد. برای اجازه دادن، --allowoutside را بدهید.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>خروجی &apos;%1&apos; پروژه &apos;%2&apos; ساخته نمی‌شود: خروجی از این نوع وجود ندارد.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>چیزی صادر نمی‌شود: پروژه &apos;%1&apos; هیچ خروجی ندارد.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 بیتی %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>نشانی به‌روزرسانی باید از HTTPS استفاده کند.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>خطای اتصال</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>به‌روزرسانی موجود نیست.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;نسخهٔ جدیدی از %1 موجود است!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 نسخهٔ %2 اکنون موجود است.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>یادداشت‌های انتشار</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>دریافت به‌روزرسانی</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>رد کردن این نسخه</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>بعداً یادآوری کن</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>هیچ خوراک به‌روزرسانی‌ای تنظیم نشده است. نشانی خوراک را به‌عنوان &quot;url&quot; در بخش [versioncheck] از %1 وارد کنید.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>فایل خوانده نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>خطا: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>عمومی</translation>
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
        <translation>نوشتن %1 ممکن نشد: %2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>اندازهٔ پنجره</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>حالت نمایش</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادی</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>روشنایی‌ها</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>سایه‌ها</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>نامعلوم</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>کم</translation>
    </message>
    <message>
        <source>high</source>
        <translation>زیاد</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>ردیف</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>افزودن </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>حذف </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>باز کردن...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>الگوی پخش‌کنندهٔ Flash &apos;%1&apos; خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>ساخت خروجی Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>خروجی نام پرونده ندارد.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>افزودن نقاط فعال</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: افزودن فراداده</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: نوشتن پرونده‌ها</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>نوشتن پرونده</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>نمایهٔ رنگ یک تصویر قابل استفاده نیست (%1)؛ تصویر sRGB در نظر گرفته می‌شود.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>نمایهٔ رنگ تصویر &apos;%1&apos; قابل استفاده نیست (%2)؛ تصویر sRGB در نظر گرفته می‌شود.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>بخشی از آن وجود ندارد</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>بخشی از آن دو بار آمده است</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>فقط %1 بایت دارد</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>خالی است</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>برای پیکسل‌های %1 ساخته شده است، نه برای پیکسل‌های %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>سرآیند آن %1 بایت اعلام می‌کند، اما %2 بایت دارد</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>بخش‌های آن نادرست شماره‌گذاری شده‌اند</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>جدول برچسب‌های آن از انتهایش فراتر می‌رود</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>تبدیل تصویر...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>تغییر اندازهٔ تصویر...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>تصاویر (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>جلو</translation>
    </message>
    <message>
        <source>right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>back</source>
        <translation>پشت</translation>
    </message>
    <message>
        <source>left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>down</source>
        <translation>پایین</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>بار کردن %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>ذخیرهٔ %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>خطای JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>تصویر بیش از %1 پویش تدریجی دارد</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>تصویر تدریجی (%1 × %2 پیکسل) برای رمزگشایی به %3 مبی‌بایت نیاز دارد، بیش از %4 مبی‌بایت مجاز؛ اگر به‌صورت JPEG پایه ذخیره شود خوانده می‌شود</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>خطای PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>نوشتن &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>پروندهٔ خام دوربین خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>پرونده‌های خام دوربین در این نسخه خوانده نمی‌شوند</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>سند Photoshop نیست</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>سند Photoshop آسیب‌دیده است</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>فشرده‌سازی پشتیبانی‌نشده در سند Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>سند Photoshop خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>سند Photoshop خوانده نمی‌شود: پرونده پس از %1 بایت از %2 بایت خود تمام می‌شود</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>بیت‌مپ</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>رنگ‌های نمایه‌شده</translation>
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
        <translation>چندکاناله</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>دورنگ</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>سند Photoshop خوانده نمی‌شود: حالت رنگی %1 با %2 بیت در هر کانال پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>%1 ردیف از سند Photoshop خوانده نشد (ردیف‌های %2 تا %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>سند Photoshop آسیب‌دیده: طول یکی از بخش‌ها از پایان فایل فراتر می‌رود</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>پروندهٔ TIFF خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>پروندهٔ TIFF نوشته نمی‌شود: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>%1 ردیف از پروندهٔ TIFF خوانده نشد (ردیف‌های %2 تا %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>نوشتن ناموفق بود</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>دوباره هشدار نده</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>صدور HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>پروندهٔ HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>خطای الگو: الگوی &apos;%1&apos; خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>صفحه نام پرونده ندارد.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>افزودن پرونده‌های خروجی</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>نوشتن صفحهٔ &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>صدور لغو شد.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>خطای الگو
الگو اجازهٔ رونوشت از &apos;%1&apos; را ندارد.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>بسته نمی‌تواند نام پروندهٔ &apos;%1&apos; را در خود جای دهد.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>بسته بزرگ‌تر از ظرفیت یک پروندهٔ بسته می‌شد (4 GB، 65534 پرونده).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>صدور لغو شد؛ هیچ بسته‌ای نوشته نشد.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>نوشتن خروجی</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>نوشتن پروندهٔ &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>نوشتن بستهٔ &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>صفحه از پروندهٔ &apos;%1&apos; استفاده می‌کند که خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>خروجی نوشته نمی‌شود: بیرون از پوشهٔ پروژه &apos;%1&apos;، در &apos;%2&apos; نوشته می‌شد.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>خروجی نوشته نمی‌شود: اندازهٔ خود را از تصویر نخست &apos;%1&apos; می‌گیرد که خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>خروجی نوشته نمی‌شود: تصاویر آن از فیلم QuickTime VR &apos;%1&apos; می‌آیند که خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>خروجی نوشته نمی‌شود: اندازهٔ خود را از تصویر نخست فیلم &apos;%1&apos; می‌گیرد که خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>خروجی نوشته نمی‌شود: تصاویر آن به اندازهٔ مستطیل برش، %1 x %2 پیکسل، می‌شدند که از حد یک تصویر بزرگ‌تر است (حداکثر %3 پیکسل در هر ضلع و %4 مگاپیکسل، در حد حافظهٔ این رایانه).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>خروجی نوشته نمی‌شود: خروجی دیگری از پروژه نیز &apos;%1&apos; را می‌نویسد. به هر خروجی نام پروندهٔ جداگانه‌ای بدهید.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>خطای الگو
صفحه و پرونده‌هایش بزرگ‌تر از %1 MB می‌شوند.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>خروجی نوشته نمی‌شود: اندازهٔ خود را از تصویر نخست &apos;%1&apos; می‌گیرد که خوانده نمی‌شود: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>پروندهٔ تصویر &apos;%1&apos; پیدا نشد.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>پروندهٔ تصویر &apos;%1&apos; خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>تصویر نقاط فعال %1 از فیلم &apos;%2&apos; آسیب‌دیده است.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>تصویر %1 از فیلم &apos;%2&apos; آسیب‌دیده است.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>پروندهٔ تصویر &apos;%1&apos; آسیب‌دیده است.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>تصویر خالی ستون %1، ردیف %2، وضعیت %3 منتشر نمی‌شود: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>تصویر &apos;%1&apos; منتشر نمی‌شود: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>پروندهٔ تصویر &apos;%1&apos; خوانده نمی‌شود: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>ارزیابی الگوی دنباله بیش از حد طول می‌کشد؛ تصاویر شبکه نام‌گذاری نشدند.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>پرونده هیچ پروژه‌ای ندارد: عنصر ریشهٔ آن خالی است.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>شبکهٔ تصاویر با %1 x %2 x %3 x %4 خانه بیش از حد بزرگ است؛ حداکثر %5 خانه پشتیبانی می‌شود.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>پرونده باز نمی‌شود!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>پرونده برای یک پروندهٔ پروژه بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>خطا: %1
خط %2، ستون %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>پروژه روی &apos;%1&apos; ذخیره نمی‌شود: پروژه از همان پرونده ساخته شده است.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>بار کردن تصاویر بندانگشتی</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>پروندهٔ Vaultlens باز نمی‌شود!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>پرونده برای یک پروژهٔ Vaultlens بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>شبکهٔ تصاویر با %1 x %2 x %3 خانه بیش از حد بزرگ است؛ حداکثر %4 خانه پشتیبانی می‌شود.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>نام پایهٔ تصاویر نویسه‌های کنترلی دارد؛ الگوی دنباله وارد نشد.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>نام پروندهٔ تصویر در ستون %1، ردیف %2، وضعیت %3 نویسه‌های کنترلی دارد؛ وارد نشد.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>فیلم QuickTime VR &apos;%1&apos; خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; فیلم شیء QuickTime VR نیست: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>فیلم QuickTime VR &apos;%1&apos; آسیب‌دیده است: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>فیلم QuickTime VR &apos;%1&apos; شبکه‌ای از %2 x %3 x %4 x %5 تصویر دارد؛ حداکثر %6 پشتیبانی می‌شود.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>خطا در نوشتن پروندهٔ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>نوشتن تصویر نقاط فعال &apos;%1&apos; ممکن نشد: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>پروژه هیچ فیلم QuickTime VR را برای گرفتن تصاویرش نام نمی‌برد.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>فیلم QuickTime VR &apos;%1&apos; خوانده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>شبکهٔ تصاویر با %1 x %2 x %3 x %4 خانه اندازهٔ منفی دارد؛ ستون‌ها، ردیف‌ها، وضعیت‌ها و فریم‌های پویانمایی از 1 شمرده می‌شوند.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>فایل پروژه نیست: به جای &lt;object&gt; که در پروژه می‌آید، &lt;%1&gt; دارد.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>تصویری خاکستری است؛ فقط تصاویر رنگی (RGB) خوانده می‌شوند</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>رنگ‌های آن به صورت RGB ذخیره نشده‌اند؛ فقط تصاویر رنگی (RGB) خوانده می‌شوند</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>پروندهٔ تصویری نیست که برنامه بخواند</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>فایل خالی است</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>فایل پیش از پایانش بریده شده است</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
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
        <translation>پرونده‌ای که به‌صورت امن نوشته می‌شود فقط برای نوشتن باز می‌شود.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>نام پرونده‌ای داده نشده است.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 یک پروندهٔ معمولی نیست.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>پرونده برای نوشتن باز نبود.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>فقط %1 از %2 بایت به دیسک رسید.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>پوشهٔ %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>پوشهٔ %1 وجود ندارد و در %2 ساخته نمی‌شود: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>اسکریپت به بیش از %1 MB حافظه نیاز دارد.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>اجرای اسکریپت بیش از %1 ثانیه طول کشید.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>نام یک تنظیم باید 1 تا %1 نویسه داشته باشد.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>تنظیم &apos;%1&apos; بزرگ‌تر از %2 بایت است؛ ذخیره نمی‌شود.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>اسکریپت میز گردان حداکثر %1 تنظیم را نگه می‌دارد؛ &apos;%2&apos; ذخیره نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(استثنای بدون متن)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>مکث‌شده</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>عکاسی سریع</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>گرفتن تصویر (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>دریافت تصویر (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>مکث گرفتن</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>حرکت (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>مکث حرکت</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>پایان‌یافته</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>لغوشده</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>پروندهٔ تصویر &apos;%1&apos; برداشته نمی‌شود: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>مرورگر وب</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>مرورگر وب برای %1 اجرا نشد.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>برنامهٔ فراخوانده‌شده با کد %1 پایان یافت.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>دوربین USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>پوشه‌ها:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>پرونده‌های HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>تصاویر:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>کارساز وب یکپارچه</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>راه‌اندازی دوبارهٔ کارساز</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>محدودیت سرعت:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>کیلوبایت/ثانیه</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>خطای کارساز وب: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>نشانی: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>صدور این پرونده را می‌خواند (یک تصویر منبع، پروندهٔ پروژه، یک ماسک، پوسته یا الگو)؛ رونویسی نمی‌شود.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>بیرون از پوشهٔ انتخاب‌شده برای خروجی است (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>پوشهٔ %1 ساخته نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>عناصر بیش از حد تودرتو هستند</translation>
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
        <translation>فعال</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>بازنشانی برش.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>پهنا:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>بلندی:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>جهت</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>چرخاندن تصاویر:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>پس‌زمینه</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>برداشتن رنگ پس‌زمینه از تصویر.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>رنگ:</translation>
    </message>
</context>
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>LTR</source>
        <comment>Writing direction : LTR or RTL</comment>
        <translation>RTL</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>ترجمه: Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>هشدار: باید برش را تنظیم کنید یا از &lt;a href=&apos;autocrop&apos;&gt;برش خودکار&lt;/a&gt; برای حذف پس‌زمینه استفاده کنید!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>هشدار: حذف لرزش ممکن است نتایج دقیقی ندهد. برای نتایج بهتر، پارامترهای حذف لرزش را تنظیم کنید یا &lt;a href=&apos;anchorimage&apos;&gt;تصویر لنگر دیگری انتخاب کنید!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>پردازش تصویر</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;ابزارها</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>اندازهٔ پنجره</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>بزرگ‌نمایی 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>نمایش خط‌کش‌ها</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>حالت نمایش</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادی</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>روشنایی‌ها</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;برش</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>برش تصویر.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;سطوح</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>تنظیم سطوح.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;تیز کردن</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>تیز کردن تصویر.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;ماسک</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>کشیدن ماسک‌ها.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>تبدی&amp;ل</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>تبدیل تصاویر.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>ستون: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>ردیف: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>وضعیت: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>حالت نمایش:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>بزرگ‌نمایی: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>پارامترهای برش</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>پارامترهای سطوح</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>پارامترهای تیز کردن</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>پارامترهای ماسک</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>پارامترهای تبدیل</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>تغییر برش</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>تغییر جهت</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>تغییر رنگ پس‌زمینه</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>تغییر سطوح</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>تغییر دما/ته‌رنگ</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>تغییر تیز کردن</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>تغییر پارامتر ماسک</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>تغییر رنگ ماسک</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>تغییر لبه‌های ماسک</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>ساخت چندضلعی ماسک</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>حذف چندضلعی ماسک</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>تغییر چندضلعی ماسک</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>رونوشت ماسک در ستون‌ها</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>رونوشت ماسک در ردیف‌ها</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>رونوشت ماسک در وضعیت‌ها</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>تغییر تبدیل انفرادی</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>تغییر تبدیل حذف لرزش</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>تغییر تصویر لنگر حذف لرزش</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>تبدیل</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>قالب:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>کیفیت تصویر:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>ضریب فشرده‌سازی (فقط برای JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>کم</translation>
    </message>
    <message>
        <source>high</source>
        <translation>زیاد</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>الگو:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>پوشهٔ تصاویر:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>انتخاب پوشهٔ تصاویر</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>انتخاب...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>پروژه</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>ساخت پروژه:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>نام پروژه:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>تبدیل‌شده</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>باز کردن پروژهٔ جدید پس از صدور:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>ذخیرهٔ قالب به‌عنوان پیش‌فرض</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>پوشهٔ تصاویر حاوی تصاویر منبع است؛ پوشهٔ دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; یکی از تصاویر منبع است؛ پوشهٔ تصاویر یا الگوی دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>الگو نام &apos;%1&apos; را به بیش از یک تصویر می‌دهد.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>یک پوشهٔ تصاویر انتخاب کنید.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>تبدیل متوقف شد.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>نوشتن &apos;%1&apos; ممکن نیست</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>نقاط فعال نقطه‌ای و چندضلعی</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>نقاط فعال ناحیه‌ای</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>فهرست نقاط فعال</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>نقاط فعال</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>افزودن نقطهٔ فعال:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>افزودن نقطهٔ فعال نقطه‌ای (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>افزودن نقطهٔ فعال چندضلعی (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>نمایش راهنماها:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>ستون‌ها</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>ردیف‌ها</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>ستون: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>ردیف: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>وضعیت: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>بزرگ‌نمایی: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>شناسه:</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>شناسهٔ پوسته:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>استفادهٔ دوباره در همهٔ ستون‌ها</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>استفادهٔ دوباره در همهٔ ردیف‌ها</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>استفادهٔ دوباره برای وضعیت</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>عنوان:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>هدف:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>حذف نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>استفادهٔ دوباره از نقاط فعال:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>ردیف‌ها</translation>
    </message>
    <message>
        <source>States</source>
        <translation>وضعیت‌ها</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>افزودن نقطهٔ فعال جدید.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>حذف نقطهٔ فعال.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>تصویر:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>ابزار:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>کشیدن مستطیل.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>کشیدن مستطیل با گوشه‌های گرد.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>کشیدن بیضی.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>کشیدن چندضلعی.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>پاک‌کن</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>بزرگ‌نمایی:</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>حذف نقاط فعال برگزیده (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>تصویر نام پرونده ندارد، پس تصویر نقاط فعال آن نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>ویرایشگر نقاط فعال</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>حافظه تمام شد!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>همهٔ 255 نقطهٔ فعال ناحیه‌ای در حال استفاده‌اند.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>نقطهٔ فعال %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>وضعیت %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>ردیف %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>ستون %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>شناسهٔ نقطهٔ فعال باید یکتا و غیرخالی باشد!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>حذف نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>حذف نقاط فعال</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>نقطهٔ فعال نقطه‌ای: برای قرار دادن آن روی تصویر دوبار کلیک کنید. نقطهٔ فعال چندضلعی: برای شروع آن دوبار کلیک کنید، برای افزودن گوشه‌ها کلیک کنید و برای پایان آن کلیک راست کنید.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>تغییرات نقاط فعال در پروژه ذخیره شوند؟</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>ورودی:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>باز کردن میز نور</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>محل پرونده:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>مسیر:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>باز کردن...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>تنظیم دنباله</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>ستون‌ها:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>ردیف‌ها:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>وضعیت‌ها:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>الگو:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>آزمودن الگو</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>پروندهٔ QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>پرونده:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>ورودی</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>مسیر پایه</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>پروندهٔ QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>فیلم شیء QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>همهٔ پرونده‌ها پیدا شدند!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>پروندهٔ &apos;%1&apos; پیدا نشد!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>تصاویر انفرادی را در پنجرهٔ میز نور اضافه کنید.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>اندازهٔ تصویر:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>ستون‌ها:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>ردیف‌ها:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>وضعیت‌ها:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>افزودن تصاویر</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>تصاویر ورودی:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>تصاویر یدکی:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>میز نور (فقط خواندنی)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>میز نور</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>تغییر اندازهٔ شبکه</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>شبکه‌ای از %1 x %2 x %3 تصویر بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>وضعیت %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>وارد کردن تصاویر</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>خروجی</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>پروندهٔ خروجی:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>پروندهٔ خروجی</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>باز کردن پوسته</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>پوستهٔ Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>پهنای تصویر:</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>پهنای پنجره</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>بلندی پنجره</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>حفظ نسبت ابعاد</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>فعال‌سازی بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>پیش‌فرض:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>بیشینه:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>مرکز:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>حرکت:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>حالت حرکت خودکار</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>پخش خودکار</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>حالت:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>سرعت:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>تأخیر:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>کادر متن نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>نمایان:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>رنگ:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>شکستن خطوط</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>پس‌زمینه:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>شعاع:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>حاشیه:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>نقاط فعال چندضلعی</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>حالت نمایش:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>رنگ پس‌زمینه:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>رنگ حاشیه:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>پوسته:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ویرایش...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>پرونده...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>چرخ موشی:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>غیرفعال کردن</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>وارونه</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>فعال‌سازی پروندهٔ HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>الگو:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>پارامترهای الگو</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>خروجی الگو</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>قالب:</translation>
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
        <translation>پروندهٔ خروجی الگو</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>همه (*.*)</translation>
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
        <translation>هموارسازی:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>نقاط فعال</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>تنظیمات پیشرفته</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>چنددقتی</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>خروجی Flash</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>قالب:</translation>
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
        <translation>تنظیمات تصویر</translation>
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
        <translation>JPEG با کانال آلفا</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>کیفیت تصویر:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>تصاویر خالی:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>تکرار تصویر قبلی</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>اندازهٔ پنجرهٔ تصویر:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>نرخ فریم:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>مقیاس‌بندی صحنه:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>مقیاس‌بندی تصویر:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>پوسته/کنترل‌گر</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>کنترل‌گر خارجی:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>شفافیت:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>لنگر:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>بارگذاری</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>متن بارگذاری:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>چپ:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>بالا:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>رنگ:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>نوار بارگذاری:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>پهنا:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>بلندی:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>حاشیه:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>پرکردن:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>تصویر بارگذاری:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>باز کردن...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>دریافت/پیش‌نمایش</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>قهوه‌ای کهنه</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگی</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>کیفیت پیش‌نمایش:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>وضوح:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>کنترل</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>حساسیت:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>حرکت:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>لختی</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>موشی:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>غیرفعال کردن</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>غیرفعال در مرورگر</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>صفحه‌کلید:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>امنیت محلی:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>اجازهٔ دسترسی به شبکه</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>اجازهٔ دسترسی به پرونده‌های محلی یا شبکه اگر SWF به‌صورت محلی بار شود.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>منوی زمینه</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>افزودن گزینهٔ &apos;Fullscreen&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>متن پیوند:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>بارگذاری (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>تصویر پیش‌بارگذاری</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>پروندهٔ پیکربندی %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>تنظیمات پیشرفته</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>چنددقتی</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>خروجی HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>تنظیمات تصویر</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>قالب:</translation>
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
        <translation>کیفیت تصویر:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>مسیر خروجی تصاویر:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>پوشهٔ تصاویر شیء</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>پیش‌بارگذاری:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>پیش‌بارگذاری همهٔ تصاویر</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>اندازهٔ پنجرهٔ تصویر:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>پس‌زمینه:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>نمایان:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>رنگ:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>مقیاس‌بندی تصویر:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>قالب تصویر:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>تبدیل SVG به PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>پوشهٔ تصاویر پوسته</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>کنترل</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>حساسیت:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>حرکت:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>لختی</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>موشی:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>غیرفعال کردن</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>دوبار کلیک:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>تغییر حالت تمام‌صفحه</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>صفحه‌کلید:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>تنظیمات تصویر</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>اندازهٔ پنجره:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>وضعیت %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>وضعیت هنگام فشردن موشی:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>فیلم QuickTimeVR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>خروجی QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>کیفیت تصویر:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>پرونده‌ها</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>کارساز وب</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>ویرایشگر تصاویر/پوسته</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>تنظیمات عمومی</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>خروجی:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>تأیید بازنویسی</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>ساخت پس از تنظیم پارامترها</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>ذخیرهٔ پرونده‌های TIFF به‌صورت فشرده</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>به‌روزرسانی‌ها:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>بررسی به‌روزرسانی هر 7 روز</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>شامل نسخه‌های بتا</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>نوار ابزار:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>پنهان کردن نوار ابزار پرونده</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>گرفتن:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>نمایش پیام‌های اشکال‌زدایی در پنجرهٔ گزارش</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>بازنشانی هشدارها</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>پنجره‌های هشدار:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>انتخاب...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>پوشه‌ها</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>پوشهٔ پوسته‌ها:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>انتخاب پوشهٔ پیش‌فرض پوسته‌ها</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>پوشهٔ کنترل‌گرها:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>انتخاب پوشهٔ پیش‌فرض کنترل‌گرها</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>پوشهٔ الگوها:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>انتخاب پوشهٔ پیش‌فرض الگوها</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>پوشهٔ میزهای گردان:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>انتخاب پوشهٔ پیش‌فرض میزهای گردان</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>خروجی</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>پوشهٔ پیش‌فرض:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>پسوند پرونده:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>تنظیمات کارساز وب یکپارچه</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>باز کردن خروجی HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>استفاده از کارساز وب یکپارچه</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>دسترسی شبکه:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>فقط میزبان محلی</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>اگر انتخاب شود، کارساز وب فقط به نشانی localhost گوش می‌دهد.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>تنظیمات ویرایشگر تصاویر/پوسته</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>جعبه‌ای</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلثی</translation>
    </message>
    <message>
        <source>Hermite</source>
        <translation>Hermite</translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation>Hanning</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Gaussian Blurry</source>
        <translation>گاوسی نرم</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>گاوسی تیز</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>درجه‌دو</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>مکعبی</translation>
    </message>
    <message>
        <source>Catmull-Rom</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <source>Mitchell</source>
        <translation>Mitchell</translation>
    </message>
    <message>
        <source>Lanczos2</source>
        <translation>Lanczos2</translation>
    </message>
    <message>
        <source>Lanczos3</source>
        <translation>Lanczos3</translation>
    </message>
    <message>
        <source>Blackman/Bessel</source>
        <translation>Blackman/Bessel</translation>
    </message>
    <message>
        <source>Blackman/sinc</source>
        <translation>Blackman/sinc</translation>
    </message>
    <message>
        <source>Interpolation Filter:</source>
        <translation>پالایهٔ درون‌یابی:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>مقدار بالاتر کیفیت بهتری در پنجره‌های پیش‌نمایش می‌دهد اما به حافظهٔ اصلی بیشتری هم نیاز دارد.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>اندازهٔ تصویر پیش‌نمایش:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>ویرایشگر پوسته:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>به خاطر سپردن تابلوهای ویژگی باز</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>برای فعال شدن زبان انتخاب‌شده باید برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>بستن:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>خروج با بستن آخرین پنجره</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>داده‌های کاربر</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>عنوان:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>توضیح:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>نویسنده:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>تاریخ و زمان:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>حق نشر:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>منبع:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>اطلاعات:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>یادداشت:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>کنترل</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>افقی:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>چرخشی</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>وارونه</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>عمودی:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>جابه‌جایی:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>افقی/عمودی</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>کنونی</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>ستون:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>ردیف:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>بازنشانی نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>برو به</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>رفتن به نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تنظیم</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>اعمال نمای کنونی به‌عنوان نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>پارامترهای نمایش</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>آیا می‌خواهید نمای کنونی را به‌عنوان نمای پیش‌فرض فیلم شیء ذخیره کنید؟</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>ویرایشگر پوسته</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>درخت</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>ویرایشگر</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>برش کنش</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>برش کنش‌ها</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>برش اصلاح‌گر</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>برش اصلاح‌گرها</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>برش عناصر</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>برش عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>ساخت عنصر متنی با چسباندن</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>چسباندن کنش‌ها</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>چسباندن کنش</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>چسباندن اصلاح‌گرها</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>چسباندن اصلاح‌گر</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>چسباندن عناصر</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>چسباندن عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>ساخت مستطیل</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>ساخت عنصر متنی</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>ساخت عنصر خارجی</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>ساخت الگوی نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>ساخت عنصر نشانگر</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>ساخت ظرف</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>وارد کردن تصاویر جدید</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>ساخت عنصر تصویر</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>ساخت عناصر تصویر</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>وارد کردن دکمه‌های جدید</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>ساخت دکمه</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>ساخت دکمه‌ها</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>وارد کردن SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>ساخت عنصر SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>ساخت عناصر SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>وارد کردن SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>ساخت عنصر Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>ساخت عناصر Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>پرونده‌های SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>پرونده‌های SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>افزودن نوار بارگذاری پیش‌فرض</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;در حال بارگذاری...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>باز کردن قفل در ویرایشگر</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>قفل در ویرایشگر</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>جابه‌جایی عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>جابه‌جایی عناصر</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>تغییر اندازهٔ عناصر</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>تغییر اندازهٔ عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>حذف عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>حذف عناصر</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>چینش دوبارهٔ عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>چینش دوبارهٔ عناصر</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>تغییر عنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>تغییر عناصر</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>تبدیل تصویر &quot;%1&quot; به دکمه</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>تبدیل تصاویر به دکمه‌ها</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>تراز کردن عناصر</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>توزیع عناصر</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>حذف همهٔ اصلاح‌گرها</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>حذف همهٔ کنش‌ها</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>ساخت کنش</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>تغییر کنش</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>چینش دوبارهٔ کنش</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>حذف کنش</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>ساخت اصلاح‌گر</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>تغییر اصلاح‌گر</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>چینش دوبارهٔ اصلاح‌گر</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>حذف اصلاح‌گر</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>تغییر صدا</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>حذف صدا</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>تغییر تنظیمات پوسته</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>پوستهٔ Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>ویرایشگر پوسته: تغییرات ذخیره‌نشده</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>تغییرات پوسته ذخیره شود؟</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>باز کردن پوسته</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>این پروندهٔ پوسته با نسخهٔ جدیدتری از Skyloom ساخته شده است.
ممکن است برخی قابلیت‌ها کار نکنند.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>ذخیرهٔ پوسته</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>پاک کردن منو</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>افزودن صدای mp3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>صدای MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>افزودن صداها</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>افزودن صدا</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>ساخت عنصر SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>بدون الگوی نشانگر</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>باید یک الگوی نشانگر با شناسهٔ عنصر &apos;markertemplate&apos; تعریف کنید!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>ساخت نشانگر از گرهٔ تور</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;انتخاب</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>مکان‌نمای انتخاب.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;ظرف</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>کشیدن ظرف.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;مستطیل</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>کشیدن مستطیل.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>م&amp;تن</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>کشیدن کادر متن.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>تص&amp;ویر</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>افزودن تصویر.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;دکمه</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>افزودن دکمه.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>افزودن گرافیک برداری مقیاس‌پذیر.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>افزودن عنصر Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;خارجی</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>افزودن تصویر یا SWF خارجی.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>افزودن الگوی نقطهٔ فعال.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>لبه‌های بالایی</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>مراکز عمودی</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>لبه‌های پایینی</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>لبه‌های چپ</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>مراکز افقی</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>لبه‌های راست</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادی</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>هنگام عبور موشی</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>برگزیده</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>&amp;عناصر</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جدید</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>ساخت پوستهٔ جدید.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>با&amp;ز کردن...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>وارد کردن پوسته...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>ذخیره با نام...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>صدور پوسته با نام...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>پرونده‌های اخیر</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>برش محتوای گزینش کنونی به تخته‌گیره.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>رونوشت محتوای گزینش کنونی در تخته‌گیره.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>چسباندن محتوای تخته‌گیره در گزینش کنونی.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>قفل/باز کردن قفل موارد برگزیده در ویرایشگر.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>لغو انتخاب</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>چسبیدن به شبکه</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>چسبیدن به خطوط راهنما</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>پیوستن دوبارهٔ نمای درختی</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>جدا کردن نمای درختی</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>پیوستن دوبارهٔ نمای ویژگی‌ها</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>جدا کردن نمای ویژگی‌ها</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>نمای درختی فشرده</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>حالت تک‌نمای ویژگی‌ها</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>نمایش کنش‌ها</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>نمایش اصلاح‌گرها</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>پیش‌نمایش زنده</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>افزودن صدا...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>افزودن نوار بارگذاری پیش‌فرض به پوستهٔ کنونی.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>بزرگ‌نمایی:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>نمای درختی</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>نمای ویژگی‌ها</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بستن</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>بستن ویرایشگر پوسته.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>خطا در نوشتن پروندهٔ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>پوسته بدون بخش‌هایی که خوانده نمی‌شوند باز می‌شود.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>ساخت droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>پردازش تصویر</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>پارامترهای نمایش</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>داده‌های کاربر</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>ذخیرهٔ مقادیر در پرونده‌های پروژه</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>خروجی ساخته نشود</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>آوردن Spinforge به پیش‌زمینه</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>پرسش:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>ساخت...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>نام droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>droplet &apos;%1&apos; از قبل وجود دارد! لطفاً نام دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>خطا در ساخت droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>دربارهٔ %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>حقوقی</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>نسخهٔ %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>بازبینی</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>کامیت:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>راهنما:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>صفحهٔ راهنما</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>وب:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>ایمیل:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>پروژه</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>دوربین</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>میز گردان</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>کنترل دوربین/میز گردان</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;گرفتن</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>گرفتن عکس آزمایشی.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>تغییر &amp;نمای زنده</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>روشن/خاموش کردن نمای زنده.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>عکاسی &amp;دوباره</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>عکاسی دوباره از تصویر کنونی.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>ستون: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>ردیف: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>وضعیت: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>بزرگ‌نمایی: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>اندازهٔ پنجره</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>چرخاندن تصاویر:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>حالت نمایش:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادی</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>روشنایی‌ها</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>سایه‌ها</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>جدا کردن پیش‌نمایش</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>جدا کردن نمای زنده به پنجرهٔ شناور.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>اتصال دوربین</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>اتصال میز گردان</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>دوربین:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>میز گردان:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>ویرایش داده‌های کاربر</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>پروندهٔ پروژه:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>پروژهٔ جدید</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>پوشه‌های شماره‌دار</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>نام پوشه را خودکار انتخاب می‌کند.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>الگو:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>مسیر تصاویر</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>مسیر تصاویر:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>ردیف‌ها:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>وضعیت‌ها:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>ستون‌ها:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>ابعاد:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>گرفتن:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>ردیف:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>وضعیت:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>گزینه‌های بیشتر</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>ماشه</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>دستی</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>ماشه:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>تأخیر پیش از ماشه:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>تأخیر پس از ماشه:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>منبع تصاویر</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>پوشهٔ پایش‌شده</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>پوشهٔ پایش‌شده:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>پوشهٔ پایش‌شده برای تصاویر ورودی</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>حالت:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>پیوند</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>ذخیره‌سازی:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>عکاسی در RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>دریافت:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>درهم</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>تغییر نام پرونده‌های تصویر:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>الگو:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>منبع تصاویر:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>تنظیمات دوربین</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>برنامهٔ نوردهی:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>عدد F:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>شاتر:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>تراز سفیدی:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>قالب تصویر:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>فشرده‌سازی:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>تنظیم میز گردان</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>جدا کردن کنترل میز گردان به پنجرهٔ شناور.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>کنترل میز گردان</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>شروع گرفتن</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>شروع عکاسی سریع</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>یک گام</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>لغو گرفتن</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>اندازهٔ تصویر:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>پیوستن دوبارهٔ پیش‌نمایش</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>پیوستن نمای زنده به پنجرهٔ اصلی.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>پیوستن کنترل میز گردان به پنجرهٔ اصلی.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;پیش‌فرض&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>می‌توانید از فیلدهای داده‌های کاربر مانند title یا author (همه با حروف کوچک) نیز استفاده کنید.</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>گزینه‌های کمتر</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>وضعیت %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>هیچ دوربینی وصل نیست!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>هیچ میز گردانی وصل نیست!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>لطفاً نخست مسیر تصاویر را انتخاب کنید.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>در حالت عکاسی سریع، دوربین از میز گردان فرمان می‌گیرد.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>لطفاً مطمئن شوید که اتصال ماشه از میز به دوربین برقرار است!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>قطع اتصال دوربین</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>قطع اتصال میز گردان</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>هیچ دوربینی پیدا نشد. یک دوربین را با USB وصل و روشن کنید.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>خط راهنما</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>پیکسل</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>درصد</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>قرینه</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>پروژه</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>سراسری</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>قفل‌شده</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>موقعیت:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>حذف همهٔ اصلاح‌گرها</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>حذف همهٔ کنش‌ها</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>خروجی نام پرونده ندارد.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>رمزگذاری تصویر نقاط فعال &apos;%1&apos; ممکن نیست</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>بار کردن پوستهٔ &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>خروجی نوشته نمی‌شود: پوستهٔ &apos;%1&apos; به طور کامل خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>خواندن از پروندهٔ &apos;%1&apos; ممکن نیست</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>نوشتن پروندهٔ &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>تصاویر اندازه ندارند: مستطیل برش خالی است.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>پنجرهٔ پخش‌کننده اندازه ندارد.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>تصاویر منتشرشده اندازه‌ای نخواهند داشت.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>خروجی نوشته نمی‌شود: پنجرهٔ پخش‌کنندهٔ آن با %1 x %2 پیکسل بیش از حد بزرگ است. تصاویر به اندازهٔ پنجره ساخته می‌شوند و هر ضلع حداکثر می‌تواند %3 پیکسل باشد.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>خروجی نوشته نمی‌شود: پهنای پنجرهٔ پخش‌کنندهٔ آن، &quot;%1&quot;، عدد صحیحی از پیکسل‌ها بین 1 تا %2 نیست.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>خروجی نوشته نمی‌شود: ارتفاع پنجرهٔ پخش‌کنندهٔ آن، &quot;%1&quot;، عدد صحیحی از پیکسل‌ها بین 1 تا %2 نیست.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>خروجی نوشته نمی‌شود: تصاویر آن %1 x %2 پیکسل می‌شدند؛ هر ضلع حداکثر می‌تواند %3 پیکسل باشد.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>صدور لغو شد.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>افزودن تصاویر</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>کاشی کردن تصاویر</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>فیلم نوشته نمی‌شود: یک تصویر خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>نوشتن تصاویر فیلم ممکن نیست: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>متن پوسته &quot;%1&quot; متوقف شد: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>پوسته پیدا نشد</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>باز کردن پوستهٔ &apos;%1&apos; ممکن نیست</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>افزودن تصاویر</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>ساخت خروجی Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>خروجی نام پرونده ندارد.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>الگوی پخش‌کنندهٔ Flash &apos;%1&apos; خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>تصاویر منتشرشده اندازه‌ای نخواهند داشت.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>نوشتن پرونده</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>بخشی از فیلم ساخته نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>پیکسل</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>درصد</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>صدور تصاویر</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>صدور نقاط فعال</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>الگوی دنباله عبارتی اسکریپتی است که برای هر خانهٔ شبکه یک بار ارزیابی می‌شود؛ مقدار آن نام پروندهٔ تصویر آن خانه، نسبت به پوشهٔ ورودی، است. در هر ارزیابی این نام‌ها تنظیم می‌شوند:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>موقعیت خانه، هر کدام از 0 شمرده می‌شود</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>اندازهٔ شبکه</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; که از چپ با &lt;code&gt;fill&lt;/code&gt; (در صورت حذف، یک فاصله) تا &lt;code&gt;width&lt;/code&gt; نویسه پر می‌شود؛ &lt;code&gt;fill&lt;/code&gt; همان تابع است</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>همان، با پر کردن از راست</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>فراداده‌های پروژه، در جایی که معلوم است</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>نمونه‌هایی برای شبکه‌ای با 36 ستون و 2 ردیف:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>ستون %1، ردیف %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>الگو</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>پنجرهٔ ورودی هنگام تایپ نام‌هایی را که الگو برای نخستین و آخرین خانه می‌دهد نشان می‌دهد. الگویی که بیش از حد طول بکشد یا متنی ندهد، به جای نام یک متن خطا نشان می‌دهد.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>fa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>پروژه عکس‌های یک شیء را در یک شبکه می‌چیند: ستون‌ها موقعیت‌های دور شیء، ردیف‌ها ارتفاع‌ها و حالت‌ها گونه‌های شیء هستند. هر چیز دیگری دربارهٔ فیلم (پردازش، پارامترهای نمایش، فراداده، نقاط فعال و خروجی‌ها) در پروندهٔ پروژه (&lt;code&gt;.sfgr&lt;/code&gt;) ذخیره می‌شود.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>ورودی</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>الگوهای دنباله</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>شمارش موقعیت‌ها</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>کشیدن ماسک‌ها و نقاط فعال</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>در پنجرهٔ ورودی انتخاب می‌کنید که تصاویر از کجا بیایند:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;تصاویر انفرادی&lt;/b&gt;: تصاویر در پنجرهٔ میز نور افزوده و مرتب می‌شوند (ورودی › باز کردن میز نور یا دکمهٔ میز نور در پنجرهٔ اصلی).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;دنبالهٔ تصاویر&lt;/b&gt;: تصاویر پوشه‌ای که نام پرونده‌هایشان از یک الگو پیروی می‌کند؛ هر خانهٔ شبکه نامی را می‌گیرد که الگو برایش می‌دهد.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>ستون‌ها، ردیف‌ها و حالت‌ها هر جا که موقعیتی نشان داده شود از 0 شمرده می‌شوند: در پیش‌نمایش الگو در پنجرهٔ ورودی، در راهنمای ابزار میز نور و در فهرست حالت‌های آن.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>چندضلعی‌های ماسک (پردازش تصویر، ماسک‌ها) و چندضلعی‌ها و نقطه‌های نقاط فعال (ویرایشگر نقاط فعال) با یک &lt;b&gt;دوبار کلیک&lt;/b&gt; روی تصویر آغاز می‌شوند. گوشه‌های بعدی چندضلعی با تک‌کلیک افزوده می‌شوند؛ کلیک راست آن را به پایان می‌رساند.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>راهنما › بررسی به‌روزرسانی‌ها یک خوراک به‌روزرسانی (یک نشانی HTTPS) را می‌خواند. به‌طور پیش‌فرض هیچ خوراکی تنظیم نشده است، پس هیچ بررسی‌ای خودبه‌خود انجام نمی‌شود. برای استفاده از یک خوراک، نشانی آن را به‌عنوان &lt;code&gt;url&lt;/code&gt; در بخش &lt;code&gt;[versioncheck]&lt;/code&gt; پروندهٔ تنظیمات برنامه، %1، وارد کنید:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>نشانی HTTPS خوراک</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>بدون پنجره، برنامه خروجی‌های یک پروندهٔ پروژه یا یک پوشهٔ تصویر ریخته‌شده در یک پروژهٔ الگو را می‌سازد:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>پوشهٔ-تصاویر</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>گزینه</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>اثر</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>نخست گفت‌وگوی پردازش تصویر، پارامترهای نمایش یا داده‌های کاربر را نشان بده</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>پروندهٔ پروژه را در پوشهٔ تصاویر بنویس</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>هیچ خروجی نساز</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>اجازه بده خروجی‌ها بیرون از پوشهٔ پروژه نوشته شوند؛ بدون آن چنین خروجی‌ای رد می‌شود</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>گزارش را در spinforge.log در پوشهٔ جاری بنویس</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>صدور هرگز پرونده‌ای را که پروژه می‌خواند جایگزین نمی‌کند (تصاویر آن، پروندهٔ پروژه، ماسک‌های نقاط فعال، پوسته یا الگوی صفحه).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>صدور دسته‌ای</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>ناحیه</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>نقطه</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>چندضلعی</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>شناسهٔ پوسته</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>هدف</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>نقطه</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>چندضلعی</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>ناحیه</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>تصویر نقاط فعال &apos;%1&apos; خوانده نشد. تا روی این تصویر نقاشی نکنید، همان‌گونه که هست نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>تصویر نقاط فعال &apos;%1&apos; ‏%2 x %3 پیکسل است و تصویر %4 x %5. بخش هم‌پوشان نمایش داده می‌شود؛ تا روی این تصویر نقاشی نکنید، پرونده همان‌گونه که هست نگه داشته می‌شود.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>نام پروندهٔ &apos;%1&apos; از پوشهٔ خروجی بیرون می‌رود.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>صفحه و پرونده‌هایش بزرگ‌تر از %1 MB می‌شوند.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>تصویر پیش‌نمایش %1 x %2 پیکسلی بیش از حد بزرگ است: هیچ ضلعی نباید از %3 پیکسل بیشتر باشد.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(مقداری بدون متن)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>الگو بیش از %1 پرونده می‌سازد.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>الگو بیش از %1 پرونده می‌افزاید.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>هر پرونده (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>رنگ متن</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>رنگ پس‌زمینه</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>تمام‌صفحه</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>تمام‌صفحه بدون حاشیه</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>پخش‌کنندهٔ جایگزین Flash</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>فیلم شیء Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>شیء Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>ترجیح Flash در صورت وجود</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>نمایش جدول دادهٔ کاربر</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>گنجاندن جدول دادهٔ کاربر</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>رنگ حاشیهٔ جدول</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>رنگ متن جدول</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>رنگ پس‌زمینهٔ جدول</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>XML جاسازی‌شده</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>ساخت مانیفست حافظهٔ نهان HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>گزینه‌های پیشرفته:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>فعال کردن رابط JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;بستهٔ Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>همهٔ پرونده‌های خروجی در یک پروندهٔ بسته، برای کارساز وب یکپارچه و برای اشتراک‌گذاری.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>نمایش کنترل‌گر QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>استفاده از DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>صدا در پخش‌کنندهٔ صوتی خود صفحه پخش می‌شود.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>جاسازی پروندهٔ صوتی</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>پروندهٔ صوتی</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>عنوان صدا</translation>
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
        <translation>پوسته‌ای برای ساختن وجود ندارد.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>این پرونده‌های پوسته نوشته نشدند: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>پوشهٔ تصاویر پوسته &quot;%1&quot; باید پوشه‌ای نسبی به اسکریپت پوسته باشد.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>بازنشانی سطوح.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>تراز سفیدی</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>دما:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>ته‌رنگ:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>برداشتن یک رنگ خنثی.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>صدور %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>پردازش تصویر %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>پارامترهای نمایش %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>داده‌های کاربر %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جدید</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>ساخت پروژهٔ جدید.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;باز کردن</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>باز کردن پروژه.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>برداشتن رنگ ماسک از تصویر.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>پَر:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>رنگ:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>ماسک از لبه‌ها</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>چندضلعی فعال</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>استفادهٔ دوباره در همهٔ ستون‌ها</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>استفادهٔ دوباره در همهٔ ردیف‌ها</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>استفادهٔ دوباره در همهٔ وضعیت‌ها</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>رونوشت ماسک در همهٔ ستون‌ها.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>رونوشت ماسک در همهٔ ردیف‌ها.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>رونوشت ماسک در همهٔ وضعیت‌ها.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>با این کار رونوشتی از ماسک در هر ستون ساخته می‌شود.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>با این کار رونوشتی از ماسک در هر ردیف ساخته می‌شود.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>با این کار رونوشتی از ماسک در هر وضعیت ساخته می‌شود.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>رونوشت ماسک</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>برای شروع چندضلعی روی تصویر دوبار کلیک کنید، برای افزودن گوشه‌ها کلیک کنید و برای پایان آن کلیک راست کنید.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>تنظیمات اصلاح‌گر</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>اصلاح‌گر</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>هدف:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>منبع:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>ضریب:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>جابه‌جایی:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>اصلاح‌گر</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>هدف</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>منبع</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>ضریب</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>جابه‌جایی</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>عکاسی دوباره</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>عکاسی دوباره ممکن نیست!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>نمایش در پنجرهٔ پیش‌نمایش</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>گیرنده/پیماینده</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>مطلق</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>دسته‌بازی</translation>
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
        <translation>پهنای تصویر: %1، Flash %2</translation>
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
        <translation>پهنای تصویر: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>تصاویر انفرادی</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>نوار تصویر</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>دنبالهٔ تصاویر</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>پرونده: %1
اندازه: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>ستون %1، ردیف %2، وضعیت %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>وارونه کردن ترتیب</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>مرتب‌سازی بر اساس نام پرونده</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>جابه‌جایی تصاویر</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>جستجوی تصاویر</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>افزودن تصاویر</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>افزودن تصاویر</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>افزودن تصاویر</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n پرونده تصویر نیستند و کنار گذاشته شدند:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>میز نور</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n تصویر خوانده نشدند و به‌صورت جای‌نگهدار نمایش داده می‌شوند:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>حذف تصاویر</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جدید</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>ساخت پروژهٔ جدید.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>با&amp;ز کردن...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>باز کردن پروژه.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>ذخیرهٔ پروژه.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>ذخیره با نام...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>ذخیرهٔ پروژه با نامی دیگر.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>ذخیره به‌عنوان پیش‌فرض</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>ذخیرهٔ تنظیمات کنونی به‌عنوان پیش‌فرض.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>باز&amp;نشانی پیش‌فرض</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>بازنشانی تنظیمات پیش‌فرض کنونی به تنظیمات پیش‌فرض سیستم.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>ذخیره به‌عنوان droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>ذخیره به‌عنوان droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>ذخیره به‌عنوان الگو...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>تنظیمات...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;دربارهٔ %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;راهنمای برخط</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>ویرایشگر پوسته...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>اجرای ویرایشگر پوسته.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>کارساز وب یکپارچه...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>نمایش پنجرهٔ کارساز وب یکپارچه.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>کنترل دوربین/میز گردان...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>نمایش پنجرهٔ کنترل دوربین و میز گردان.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>پرونده‌های اخیر</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>جدید از الگو</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;ابزارها</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>به‌روزرسانی پروژه</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>پروندهٔ پروژهٔ %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>پروندهٔ پروژهٔ Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>باز کردن پرونده</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>پاک کردن منو</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>پروژه_جدید</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>ذخیرهٔ پروندهٔ پروژهٔ %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>تغییرات ذخیره‌نشده</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>تغییرات ذخیره شوند؟</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>بازنشانی تنظیمات پیش‌فرض</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>آیا واقعاً می‌خواهید تنظیمات پیش‌فرض خود را به تنظیمات پیش‌فرض سیستم بازنشانی کنید؟</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>ذخیره به‌عنوان الگو</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>نام الگو</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>نام الگو نمی‌تواند &quot;/&quot; داشته باشد یا با &quot;.&quot; آغاز شود.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; از قبل وجود دارد. آیا می‌خواهید جایگزینش کنید؟</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>پروژه باید پیش از صدور نخستین پرونده ذخیره شود.
پوشهٔ پروژه پایهٔ همهٔ پرونده‌های صادرشده است.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>ساخت همه</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>با این کار همهٔ پرونده‌های خروجی دوباره ساخته و بازنویسی می‌شوند! آیا می‌خواهید ادامه دهید؟</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>ساخت پروندهٔ %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>ورودی</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>گرفتن ورودی</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>انتخاب ورودی</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>انتخاب قالب ورودی و تصاویر.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>میز نور</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>باز کردن میز نور برای افزودن و چینش دوبارهٔ تصاویر.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>پردازش تصاویر</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>برش و ویرایش تصاویر.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تبدیل</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>تبدیل تصاویر و ساخت پروژهٔ جدید.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>پارامترهای نمایش</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>تغییر پارامترهای نمایش و نمای پیش‌فرض.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>داده‌های کاربر</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>تغییر فیلدهای داده‌های کاربر (اطلاعاتی که به پروندهٔ خروجی افزوده می‌شود).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>نقاط فعال</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>تغییر/افزودن نقاط فعال.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>خروجی</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>قالب خروجی جدید:</translation>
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
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>افزودن قالب خروجی جدید.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>باز کردن پس از ساخت</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>ساخت همهٔ پرونده‌های خروجی.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>ستون آغازین</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>ردیف آغازین</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>وضعیت آغازین</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>نویسنده</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>تاریخ/زمان</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>حق نشر</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 نقطهٔ فعال تعریف شده</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>پروندهٔ پروژه</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>ابعاد</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 ستون، %L2 ردیف</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>باز کردن کنترل دوربین و میز گردان.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بستن</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>بستن پنجرهٔ این پروژه.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>بستن همهٔ پنجره‌ها و خروج.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>راهنمای برخط</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>صفحهٔ راهنما در پوشهٔ دادهٔ برنامه نوشته نشد.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>پروژهٔ &apos;%1&apos; بار نمی‌شود.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>ساخت خروجی</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>خروجی بیرون از پوشهٔ پروژه &apos;%1&apos; نوشته می‌شود، در:
%2

پرونده‌های آنجا با نام‌های خروجی جایگزین می‌شوند. آنجا نوشته شود؟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>&apos;%1&apos; باز نمی‌شود: چنین پرونده یا پوشه‌ای وجود ندارد.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>%n مشکل پیدا شد. %1 مورد نخست:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>خروجی‌هایی از نوعی که این برنامه نمی‌شناسد در فایل پروژه نگه داشته می‌شوند، اما نمایش داده یا ساخته نمی‌شوند: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>پارامترها</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>ساخت پروندهٔ خروجی</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>باز کردن پروندهٔ خروجی</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>حذف قالب خروجی</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>خروجی</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>%L1 kB</source>
        <translation>%L1 kB</translation>
    </message>
    <message>
        <source>File: %1 (%2)</source>
        <translation>پرونده: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>پروندهٔ خروجی &apos;%1&apos; اکنون ساخته شود؟</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>پروژه باید پیش از صدور نخستین پرونده ذخیره شود.
پوشهٔ پروژه پایهٔ همهٔ پرونده‌های صادرشده است.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>ساخت خروجی</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>با این کار پروندهٔ &apos;%1&apos; دوباره ساخته و بازنویسی می‌شود! آیا می‌خواهید ادامه دهید؟</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>خودکار</translation>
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
        <translation>پهنای تصویر: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>تنظیمات پایه</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>اندازهٔ کاشی سطح:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>نام پرونده:</translation>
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
        <translation>ساخت پرونده‌ها</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>تنظیمات پیشرفته</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>هم‌پوشانی:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>هم‌پوشانی یک‌پیکسلی</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>افزودن یک پیکسل هم‌پوشانی به کاشی‌ها برای جلوگیری از درزهای نمایان.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>حافظهٔ تصویر خام:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>حافظهٔ بیت‌مپ:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>اندازهٔ صف دریافت:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>اندازهٔ صف رمزگشایی:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>سطوح</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>پهنا</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>جاسازی</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>بار کردن در آغاز</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>رمزگشایی در آغاز</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>نهان‌سازی در آغاز</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>افزودن سطح جدید.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>حذف سطح.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>افزودن سطوح</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>سطوح به‌صورت خودکار افزوده شوند؟</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>حافظهٔ کافی نیست</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>تصویر ترکیبی وجود ندارد. لطفاً با &apos;Maximize Compatibility&apos; ذخیره کنید!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>همیشه پنهان</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>همیشه نمایان</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>نمایش کنونی</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>نمایش همه</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>چرخش</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>رفت و برگشت</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>یک بار چرخش</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>اتم‌های QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>نوشتن فیلم &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: تراک تصویر</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>فیلم &apos;%1&apos; نوشته نمی‌شود: یک تصویر خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: تراک نقاط فعال</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: نوشتن پرونده</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>سرآیند فیلم بزرگ‌تر از %1 MiB است</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>سرآیند فشردهٔ فیلم از حالت فشرده خارج نمی‌شود</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>پرونده پیش از هر سرآیند فیلم، درون یک اتم پایان می‌یابد</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>پرونده هیچ سرآیند فیلمی ندارد</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>فیلم هیچ شیارِ شیء QuickTime VR ندارد</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>توصیف شیء آن گم شده یا خواندنی نیست</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>سرآیند فیلم آن ناقص است</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>شیار تصویر ندارد</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>توصیف شیء آن شبکه‌ای از %1 x %2 x %3 تصویر می‌دهد</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n تصویر پس از پایان پرونده قرار دارند؛ پرونده ناقص است</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>توصیف شیء و زمان‌بندی آن %1 x %2 x %3 نما x %4 فریم می‌دهد، اما شیار تصویرش %5 تصویر دارد</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>با پنجره</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>بدون حاشیه</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>اندازهٔ دقیق</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>نمایش همه</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>کمینه</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>بیشینه</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودی</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>ستون %1، ردیف %2، وضعیت %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>ستون %1، ردیف %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>برای توضیح کامل &lt;a href=&quot;%1&quot;&gt;صفحهٔ راهنما&lt;/a&gt; را بخوانید.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>بازنشانی پارامترهای تیز کردن.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>مقدار:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>شعاع:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>پیکسل</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>آستانه:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>سطح</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>پروندهٔ %1 پروندهٔ پوسته نیست: skin.xml ندارد.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطا: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>خطا: %1
خط %2، ستون %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>تصویر &quot;%1&quot; از عنصر &quot;%2&quot; خوانده نمی‌شود (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>موتور وبی که پیش‌نمایش را اجرا می‌کند متوقف شد (کد خروج %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>پیش‌نمایش پوشه‌ای برای پرونده‌هایش ندارد: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>اسکریپت پخش‌کننده در %1 نوشته نشد.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>پیش‌نمایش زنده</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>پوسته ساخته نشد: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>صفحهٔ پیش‌نمایش نوشته نشد: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>چرخش به چپ</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>چرخش به راست</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>شیب به بالا</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>شیب به پایین</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>کوچک‌نمایی</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>رفتن به URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>باز کردن پانورامای بعدی</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>رفتن به نمای پیش‌فرض</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>رفتن به نما</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>تغییر حالت تمام‌صفحه</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>ورود به تمام‌صفحه</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>خروج از تمام‌صفحه</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>تنظیم موقعیت عنصر</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>تغییر موقعیت عنصر</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>تغییر متناوب موقعیت عنصر</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>تنظیم موقعیت نسبی</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>تغییر موقعیت نسبی</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>تنظیم زاویهٔ عنصر</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>تغییر زاویهٔ عنصر</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>تغییر متناوب زاویهٔ عنصر</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>شروع چرخش خودکار</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>توقف چرخش خودکار</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>تغییر حالت چرخش خودکار</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>تنظیم مقیاس عنصر</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>تغییر مقیاس عنصر</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>تغییر متناوب مقیاس عنصر</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>تنظیم شفافیت عنصر</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>تغییر شفافیت عنصر</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>تغییر متناوب شفافیت عنصر</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>پنهان کردن عنصر</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>نمایش عنصر</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>پخش ویدیو</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>توقف ویدیو</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>مکث ویدیو</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>جلو بردن ویدیو</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>عقب بردن ویدیو</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>تغییر حالت نمایانی عنصر</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>ایجاد کلیک</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>تنظیم متن</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>پخش رسانه</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>توقف رسانه</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>مکث رسانه</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>پخش/مکث رسانه</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>فعال‌سازی رسانه</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>تنظیم بلندی صدا</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>تغییر بلندی صدا</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>تغییر وضعیت نما</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>تغییر حالت نمایشگر</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>تغییر حالت چندضلعی</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>آغاز نمایشگر</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>کلیک موشی</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>دوبار کلیک موشی</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>فشرده</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>فشردن موشی</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>رها کردن موشی</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>ورود موشی</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>خروج موشی</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>عبور موشی</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>بار شد</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>بار کردن دوباره</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>سطوح بار شدند</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>بار کردن دوبارهٔ سطوح</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>ورود به تمام‌صفحه</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>خروج از تمام‌صفحه</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>فعال‌سازی</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>غیرفعال‌سازی</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>چرخش</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>مقیاس</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>مقیاس X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>مقیاس Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>حرکت X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>حرکت Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>چرخش افقی</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>چرخش افقی به شمال</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Pan)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>شیب</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Tilt)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>میدان دید</translation>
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
        <translation>موشی X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>موشی Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>بارگذاری</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>بوم</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>حاشیه‌ها</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>ظرف</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطیل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>تصویر SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>پروندهٔ SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>تصویر خارجی</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>الگوی نقطهٔ فعال</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>نشانگر گره</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>کنش‌ها</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>اصلاح‌گرها</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>پهنا:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>بلندی:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>شبکه:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>بالا:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>چپ:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>راست:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>پایین:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>شناسه:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>این شناسه از قبل به عنصر دیگری داده شده است!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>موقعیت:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>لنگر:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>مقیاس‌بندی:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>مرکز:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>زاویه:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>نمایان:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>شفافیت:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>مکان‌نمای دست:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>شناسهٔ نمایندهٔ نقطهٔ فعال:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>محدود کردن خروجی:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>در Flash استفاده نشود</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>در HTML5 استفاده نشود</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>سطح:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>تکرار:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>دریافت:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>صدور به فریم نخست</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>عادی:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>تصویر:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>تغییر تصویر</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>تغییر پروندهٔ SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>پرونده‌های SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>تغییر تصویر SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>پرونده‌های SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>اندازه: %L1 کیلوبایت</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>تغییر...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>ماسک‌گذاری:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>پس‌زمینه:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>فعال:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>رنگ:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>حاشیه:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>شعاع:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>تراز:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>هم‌تراز</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>شکستن خطوط</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>اندازهٔ خودکار</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>نوار پیمایش</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>ارزیابی</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>تبدیل به دکمه</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>هنگام عبور موشی:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>برگزیده:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>قالب:</translation>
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
        <translation>JPEG با کانال آلفا</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>کیفیت:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>کم</translation>
    </message>
    <message>
        <source>high</source>
        <translation>زیاد</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>بارگذاری:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>خالی کردن SWF هنگام پنهان شدن</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>URL خارجی:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>اعوجاج سه‌بعدی:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>فاصلهٔ سه‌بعدی:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>گره/برچسب تور:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>همتاسازی به‌عنوان عادی:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>همتاسازی به‌عنوان فعال:</translation>
    </message>
</context>
<context>
    <name>SkinTree</name>
    <message>
        <source> (%L1,%L2)</source>
        <translation> (%L1، %L2)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>صداها</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (سطح: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>باز کردن قفل در ویرایشگر</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>قفل در ویرایشگر</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>چسباندن کنش</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>چسباندن کنش‌ها</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>چسباندن اصلاح‌گر</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>چسباندن اصلاح‌گرها</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>چسباندن عنصر</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>چسباندن عناصر</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>حذف همهٔ کنش‌ها</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>حذف همهٔ اصلاح‌گرها</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>باز کردن پرونده</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>پروندهٔ پروژهٔ %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>نمایش در مدیر پرونده</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>باز کردن در Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>یکی از سطوح کاشی پهنا ندارد.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>اندازهٔ کاشی سطح باید دست‌کم 1 پیکسل باشد.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>کاشی‌های &apos;%1&apos; نوشته نمی‌شوند: تصویر خوانده نمی‌شود. کاشی‌هایی که پیش‌تر نوشته شده‌اند می‌مانند.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>کاشی رمزگذاری نمی‌شود.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>نوشتن کاشی &apos;%1&apos; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>سطح کاشی به پهنای %1 پیکسل %1 x %2 پیکسل می‌شد، بیش از %3 مگابایت پیکسل؛ سطح باریک‌تری برگزینید.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>جابه‌جایی انفرادی</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>حذف لرزش</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>تصویر لنگر:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>جابه‌جایی اصلی:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>جابه‌جایی فرعی:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>جابه‌جایی ردیف</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>شفافیت کمکی:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>افزودن صدا</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>پوشهٔ %1 ساخته نشد.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>همهٔ تصاویر پوسته نوشته نشدند.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>عضو ZIP &quot;%1&quot; آسیب‌دیده است (عدم تطابق CRC).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>بایگانی %1 عضو دارد؛ یک بایگانی ZIP حداکثر %2 عضو دارد.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>بایگانی بزرگ‌تر از 4 GiB است، یعنی بیش از ظرفیت یک بایگانی ZIP.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>باز کردن %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>بایگانی از افزونه‌های ZIP64 استفاده می‌کند که پشتیبانی نمی‌شوند.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>فهرست بایگانی ZIP آسیب‌دیده است.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>پرونده بایگانی ZIP نیست.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>بایگانی ZIP در بایت %1 آسیب‌دیده است.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>بایگانی ZIP ناقص است.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>بایگانی ZIP ناقص است: فهرست آن گم شده است.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>عضو ZIP &quot;%1&quot; نام ناامنی دارد و رد شد.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>بایگانی ZIP در عضو &quot;%1&quot; ناقص است.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>عضو ZIP &quot;%1&quot; از روش فشرده‌سازی %2 استفاده می‌کند که پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>عضو ZIP &quot;%1&quot; اندازهٔ ناممکن %2 بایت را اعلام می‌کند.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>بایگانی ZIP به بیش از %1 بایت باز می‌شود؛ عضو &quot;%2&quot; رد شد.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>بایگانی ZIP به بیش از %1 بایت باز می‌شود؛ عضو &quot;%2&quot; باز نشد.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>عضو ZIP &quot;%1&quot; به %2 بایت باز می‌شود، بیش از %3 مجاز؛ رد شد.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>نام &quot;%1&quot; در بایگانی ZIP ذخیره نمی‌شود: نویسه‌های کنترلی دارد، با &quot;/&quot; یا یک درایو آغاز می‌شود، یا با &quot;..&quot; بالا می‌رود.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>داده‌های فشرده آسیب‌دیده است.</translation>
    </message>
</context>
</TS>
