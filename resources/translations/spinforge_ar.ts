<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>الهدف:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>الهدف:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>التحريك/الإمالة/مجال الرؤية:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>التحريك/الإمالة/مجال الرؤية:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>الإزاحة X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>الإزاحة X/Y (/الحد X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>المقياس X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>الشفافية:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>إعدادات الإجراء</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>الإجراء:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>غير معروف (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>الهدف</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>إضافة دليل.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>زيادة الحدة</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>الأقنعة</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>التحويل</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>لا شيء للتصدير: اذكر ملفات المشاريع أو مجلدات الصور بعد ‎-x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>‎--askprocess و‎--askvp و‎--askud تعرض نافذة حوار تحتاج إلى شاشة: لم يُصدَّر شيء.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>أُلغي تصدير &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>عدد الصور في المجلد (%L1) لا يطابق عدد الصور في المشروع (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>لم يُحدَّد مشروع قالب (-t &lt;مشروع&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>لا يمكن تحميل المشروع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>يجب تحديد مجلد يحتوي على صور (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>تحويل أفلام QuickTime VR غير متاح (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>تصدير دفعي</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>أبلغ التصدير الدفعي عن الأخطاء التالية:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>لا يُنشأ &apos;%1&apos;: فهو سيُكتب خارج مجلد المشروع &apos;%2&apos;، في &apos;%3&apos;. استخدم --allowoutside للسماح بذلك.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>لا يُنشأ الإخراج &apos;%1&apos; للمشروع &apos;%2&apos;: لا يوجد إخراج من هذا النوع.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>لم يُصدَّر شيء: لا يحتوي المشروع &apos;%1&apos; على أي إخراج.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 بت %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>يجب أن يستخدم عنوان التحديث بروتوكول HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>خطأ في الاتصال</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>لا توجد تحديثات متاحة.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;يتوفر إصدار جديد من %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>الإصدار %2 من %1 متاح الآن.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>تخطي هذا الإصدار</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>ذكّرني لاحقًا</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>لم يُضبط مصدر للتحديثات. أدخل عنوان المصدر بوصفه &quot;url&quot; في القسم [versioncheck] من %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>لا يمكن قراءة الملف.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>عام</translation>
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
        <translation>تعذرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>الإضاءات العالية</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>الظلال</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>high</source>
        <translation>مرتفع</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>إضافة </translation>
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
        <translation>فتح...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>لا يمكن قراءة قالب مشغل Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>إنشاء مخرجات Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>ليس للمخرجات اسم ملف.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>إضافة النقاط الساخنة</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: إضافة البيانات الوصفية</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: كتابة الملفات</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>كتابة الملف</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>لا يمكن استخدام ملف تعريف الألوان لصورة (%1)؛ تُعامل الصورة على أنها sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>لا يمكن استخدام ملف تعريف الألوان للصورة &apos;%1&apos; (%2)؛ تُعامل الصورة على أنها sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>ينقصه جزء</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>أحد أجزائه مكرر</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>لا يمكن قراءته</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>فيه %1 بايت فقط</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>إنه فارغ</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>إنه مصنوع لبكسلات %1، لا لبكسلات %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>يذكر رأسه %1 بايت، لكن فيه %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>أجزاؤه مرقمة ترقيمًا خاطئًا</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>جدول وسومه يتجاوز نهايته</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>تحويل الصورة...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>تغيير حجم الصورة...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>الصور (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>down</source>
        <translation>أسفل</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>تحميل %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>حفظ %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>خطأ JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>تحتوي الصورة على أكثر من %1 مسحًا تدريجيًا</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>الصورة التدريجية (%1 × %2 بكسل) تحتاج إلى %3 ميبيبايت لفك ترميزها، أكثر من %4 ميبيبايت المسموح بها؛ إذا حُفظت بصيغة JPEG أساسية فإنها تُقرأ</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>خطأ PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>لا يمكن كتابة &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>لا يمكن قراءة ملف الكاميرا الخام: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>لا يمكن قراءة ملفات الكاميرا الخام في هذا الإصدار</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>ليس مستند Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>مستند Photoshop تالف</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>ضغط غير مدعوم في مستند Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>لا يمكن قراءة مستند Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>لا يمكن قراءة مستند Photoshop: ينتهي الملف بعد %1 من أصل %2 بايت</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>صورة نقطية</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>ألوان مفهرسة</translation>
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
        <translation>متعدد القنوات</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>ثنائي اللون</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>لا يمكن قراءة مستند Photoshop: نمط الألوان %1 بعمق %2 بت لكل قناة غير مدعوم</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>تعذرت قراءة %1 من صفوف مستند Photoshop (الصفوف من %2 إلى %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>مستند Photoshop تالف: طول أحد أقسامه يتجاوز نهاية الملف</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>لا يمكن قراءة ملف TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>لا يمكن كتابة ملف TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>تعذرت قراءة %1 من صفوف ملف TIFF (الصفوف من %2 إلى %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>أخفقت الكتابة</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>عدم التحذير مجددًا</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>تصدير HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>ملف HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>خطأ في القالب: لا يمكن قراءة القالب &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>ليس للصفحة اسم ملف.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>إضافة ملفات المخرجات</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>لا يمكن كتابة الصفحة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>أُلغي التصدير.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>خطأ في القالب
لا يُسمح للقالب بنسخ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>لا يمكن للحزمة أن تحمل اسم الملف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>ستكون الحزمة أكبر مما يتسع له ملف الحزمة (4 GB، و65534 ملفًا).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>أُلغي التصدير؛ لم تُكتب أي حزمة.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>كتابة المخرجات</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>لا يمكن كتابة الملف &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>لا يمكن كتابة الحزمة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>تستخدم الصفحة الملف &apos;%1&apos;، الذي لا يمكن قراءته: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>لا تُكتب المخرجات: فهي ستُكتب خارج مجلد المشروع &apos;%1&apos;، في &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>لا تُكتب المخرجات: فهي تأخذ حجمها من الصورة الأولى &apos;%1&apos;، التي لا يمكن قراءتها.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>لا تُكتب المخرجات: فصورها تأتي من فيلم QuickTime VR &apos;%1&apos;، الذي لا يمكن قراءته.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>لا تُكتب المخرجات: فهي تأخذ حجمها من الصورة الأولى في الفيلم &apos;%1&apos;، الذي لا يمكن قراءته.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>لا تُكتب المخرجات: ستكون صورها بحجم مستطيل الاقتصاص، %1 x %2 بكسل، وهو أكبر مما يمكن أن تكون عليه الصورة (%3 بكسل كحد أقصى للضلع و%4 ميغابكسل، ضمن ذاكرة هذا الحاسوب).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>لا تُكتب المخرجات: فمخرجات أخرى في المشروع تكتب &apos;%1&apos; أيضًا. اجعل لكلٍّ من المخرجات اسم ملف خاصًا بها.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>خطأ في القالب
ستكون الصفحة وملفاتها أكبر من %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>لا تُكتب المخرجات: فهي تأخذ حجمها من الصورة الأولى &apos;%1&apos;، التي لا يمكن قراءتها: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>لم يُعثر على ملف الصورة &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>لا يمكن قراءة ملف الصورة &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>صورة النقاط الساخنة %1 من الفيلم &apos;%2&apos; تالفة.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>الصورة %1 من الفيلم &apos;%2&apos; تالفة.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>ملف الصورة &apos;%1&apos; تالف.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>لا يمكن نشر الصورة الفارغة في العمود %1، الصف %2، الحالة %3: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>لا يمكن نشر الصورة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>لا يمكن قراءة ملف الصورة &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>يستغرق تقييم نمط التسلسل وقتًا طويلًا جدًا؛ لم تُسمَّ صور الشبكة.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>لا يحتوي الملف على مشروع: عنصره الجذر فارغ.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>شبكة الصور المكوّنة من %1 x %2 x %3 x %4 خانة كبيرة جدًا؛ الحد الأقصى المدعوم %5 خانة.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>لا يمكن فتح الملف!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>الملف أكبر من أن يكون ملف مشروع.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>خطأ: %1
السطر %2، العمود %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>لم يُحفظ المشروع فوق &apos;%1&apos;: فقد أُنشئ المشروع من ذلك الملف.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>تحميل الصور المصغرة</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>لا يمكن فتح ملف Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>الملف أكبر من أن يكون مشروع Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>شبكة الصور المكوّنة من %1 x %2 x %3 خانة كبيرة جدًا؛ الحد الأقصى المدعوم %4 خانة.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>يحتوي الاسم الأساسي للصور على محارف تحكم؛ لم يُستورد نمط التسلسل.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>يحتوي اسم ملف الصورة في العمود %1، الصف %2، الحالة %3 على محارف تحكم؛ لم يُستورد.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>لا يمكن قراءة فيلم QuickTime VR &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; ليس فيلم كائن QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>فيلم QuickTime VR &apos;%1&apos; تالف: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>يحتوي فيلم QuickTime VR &apos;%1&apos; على شبكة من %2 x %3 x %4 x %5 صورة؛ الحد الأقصى المدعوم %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>خطأ في كتابة الملف &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>تعذرت كتابة صورة النقاط الساخنة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>لا يحدد المشروع أي فيلم QuickTime VR ليأخذ منه صوره.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>لا يمكن قراءة فيلم QuickTime VR &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>شبكة الصور المكوّنة من %1 x %2 x %3 x %4 خانة ذات حجم سالب؛ تُعدّ الأعمدة والصفوف والحالات وإطارات الحركة بدءًا من 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>الملف ليس مشروعًا: يحتوي على &lt;%1&gt; حيث يحتوي المشروع على &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>إنها صورة بتدرج رمادي؛ لا تُقرأ إلا الصور الملونة (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>ألوانها غير مخزّنة بنظام RGB؛ لا تُقرأ إلا الصور الملونة (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>ليس ملف صورة يقرؤه البرنامج</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مقطوع قبل نهايته</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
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
        <translation>الملف المكتوب بأمان يُفتح للكتابة فقط.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>لم يُحدَّد اسم ملف.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>لم يكن الملف مفتوحًا للكتابة.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>وصل %1 فقط من %2 بايت إلى القرص.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>المجلد %1 غير موجود، ولا يمكن إنشاؤه في %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>يحتاج البرنامج النصي إلى أكثر من %1 MB من الذاكرة.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>استغرق تشغيل البرنامج النصي أكثر من %1 ثانية.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>يجب أن يتكون اسم الإعداد من 1 إلى %1 حرفًا.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>الإعداد &apos;%1&apos; أكبر من %2 بايت؛ لن يُحفظ.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>يمكن لبرنامج نصي للطاولة الدوارة أن يحتفظ بـ %1 إعدادًا على الأكثر؛ لن يُحفظ &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(استثناء بلا نص)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>تصوير سريع</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>التقاط الصورة (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>تنزيل الصورة (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>توقف الالتقاط</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>التحريك (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>توقف التحريك</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>لا يُؤخذ ملف الصورة &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>متصفح الويب</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>تعذر تشغيل متصفح الويب لـ %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>انتهى البرنامج المستدعى بالرمز %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>كاميرا USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>المجلدات:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>ملفات HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>الصور:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>خادم الويب المدمج</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>إعادة تشغيل الخادم</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>حد السرعة:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>كيلوبايت/ث</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>خطأ في خادم الويب: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>العنوان: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>يقرأ التصدير هذا الملف (صورة مصدر، أو ملف المشروع، أو قناع، أو المظهر، أو القالب)؛ لا يُكتب فوقه.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>يقع خارج المجلد المختار للمخرجات (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>لا يمكن إنشاء المجلد %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>العناصر متداخلة بعمق كبير</translation>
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
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>إعادة تعيين الاقتصاص.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>تدوير الصور:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>التقاط لون الخلفية من الصورة.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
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
        <translation>العربية</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>ترجمة: Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>تحذير: يجب ضبط الاقتصاص أو استخدام &lt;a href=&apos;autocrop&apos;&gt;الاقتصاص التلقائي&lt;/a&gt; لإزالة الخلفية!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>تحذير: قد لا يحقق تصحيح الاهتزاز نتائج دقيقة. للحصول على نتائج أفضل، اضبط معاملات تصحيح الاهتزاز أو &lt;a href=&apos;anchorimage&apos;&gt;اختر صورة ارتكاز أخرى!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>معالجة الصور</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>ملاءمة الحجم</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>تكبير 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>إظهار المساطر</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>الإضاءات العالية</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>اقت&amp;صاص</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>اقتصاص الصورة.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;المستويات</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>ضبط المستويات.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;زيادة الحدة</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>زيادة حدة الصورة.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;قناع</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>رسم الأقنعة.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;تحويل</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>تحويل الصور.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>العمود: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>الصف: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>الحالة: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>وضع العرض:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>التكبير: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>معاملات الاقتصاص</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>معاملات المستويات</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>معاملات زيادة الحدة</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>معاملات القناع</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>معاملات التحويل</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>تغيير الاقتصاص</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>تغيير الاتجاه</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>تغيير لون الخلفية</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>تغيير المستويات</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>تغيير درجة الحرارة/الصبغة</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>تغيير زيادة الحدة</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>تغيير معامل القناع</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>تغيير لون القناع</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>تعديل حدود القناع</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>إنشاء مضلع قناع</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>حذف مضلع القناع</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>تعديل مضلع القناع</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>نسخ القناع إلى الأعمدة</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>نسخ القناع إلى الصفوف</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>نسخ القناع إلى الحالات</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>تغيير التحويل الفردي</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>تغيير تحويل تصحيح الاهتزاز</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>تغيير صورة الارتكاز لتصحيح الاهتزاز</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>جودة الصورة:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>معامل الضغط (ينطبق على JPEG فقط)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>high</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>مجلد الصور:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>اختيار مجلد الصور</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>اختيار...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>إنشاء مشروع:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>اسم المشروع:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>محوَّل</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>فتح المشروع الجديد بعد التصدير:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>حفظ التنسيق كافتراضي</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>يحتوي مجلد الصور على الصور المصدر؛ اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; إحدى الصور المصدر؛ اختر مجلد صور أو نمطًا آخر.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>يعطي النمط الاسم &apos;%1&apos; لأكثر من صورة واحدة.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>اختر مجلد صور.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>توقف التحويل.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>لا يمكن كتابة &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>نقاط ساخنة نقطية ومضلعة</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>نقاط ساخنة مساحية</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>قائمة النقاط الساخنة</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>النقاط الساخنة</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>إضافة نقطة ساخنة:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>إضافة نقطة ساخنة نقطية (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>إضافة نقطة ساخنة مضلعة (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>إظهار التلميحات:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>أعمدة</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>صفوف</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>العمود: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>الصف: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>الحالة: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>التكبير: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>معرّف المظهر:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>إعادة الاستخدام في كل الأعمدة</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>إعادة الاستخدام في كل الصفوف</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>إعادة الاستخدام للحالة</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>الهدف:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>حذف النقطة الساخنة</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>إعادة استخدام النقاط الساخنة:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>States</source>
        <translation>الحالات</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>نقطة ساخنة</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>إضافة نقطة ساخنة جديدة.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>حذف النقطة الساخنة.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>الصورة:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>الأداة:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>رسم مستطيل.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>رسم مستطيل مستدير الزوايا.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>رسم قطع ناقص.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>رسم مضلع.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>التكبير:</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>حذف النقاط الساخنة المحددة (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>ليس للصورة اسم ملف، لذا لا يمكن كتابة صورة النقاط الساخنة الخاصة بها.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>محرر النقاط الساخنة</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>نفدت الذاكرة!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>جميع النقاط الساخنة المساحية الـ 255 مستخدمة.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>النقطة الساخنة %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>الحالة %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>الصف %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>العمود %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>يجب أن يكون معرّف النقطة الساخنة فريدًا وغير فارغ!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>حذف النقطة الساخنة</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>حذف النقاط الساخنة</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>النقطة الساخنة النقطية: انقر نقرًا مزدوجًا على الصورة لوضعها. النقطة الساخنة المضلعة: انقر نقرًا مزدوجًا لبدئها، وانقر لإضافة الزوايا، وانقر بالزر الأيمن لإنهائها.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>هل تريد حفظ التغييرات على النقاط الساخنة في المشروع؟</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>الإدخال:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>فتح طاولة الضوء</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>موقع الملف:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>المسار:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>فتح...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>إعداد التسلسل</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>الحالات:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>اختبار النمط</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>ملف QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>المسار الأساسي</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>ملف QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>فيلم كائن QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>عُثر على جميع الملفات!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>لم يُعثر على الملف &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>أضف الصور الفردية في نافذة طاولة الضوء.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>حجم الصورة:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>الحالات:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>إضافة صور</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>صور الإدخال:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>صور احتياطية:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>طاولة الضوء (للقراءة فقط)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>طاولة الضوء</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>تغيير حجم الشبكة</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>شبكة من %1 x %2 x %3 صورة كبيرة جدًا.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>الحالة %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>استيراد صور</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>ملف المخرجات:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>ملف المخرجات</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>فتح مظهر</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>مظهر Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>عرض الصورة:</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>عرض النافذة</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>ارتفاع النافذة</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>الحفاظ على نسبة الأبعاد</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>تمكين التكبير</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>الافتراضي:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>الحد الأقصى:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>المركز:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>التحريك:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>وضع التحريك التلقائي</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>تشغيل تلقائي</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>التأخير:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>مربع نص النقطة الساخنة</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مُمكَّن</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>مرئي:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>التفاف النص</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>الخلفية:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>نصف القطر:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>الحد:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>النقاط الساخنة المضلعة</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>وضع العرض:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>لون الخلفية:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>لون الحد:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>المظهر:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تحرير...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>ملف...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>عجلة الفأرة:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>تمكين ملف HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>القالب:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>معاملات القالب</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>مخرجات القالب</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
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
        <translation>ملف مخرجات القالب</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>الكل (*.*)</translation>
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
        <translation>التنعيم:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>النقاط الساخنة</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>دقة متعددة</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>مخرجات Flash</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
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
        <translation>إعدادات الصورة</translation>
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
        <translation>JPEG مع قناة ألفا</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>جودة الصورة:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>الصور الفارغة:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>تكرار الصورة السابقة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>حجم نافذة الصورة:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>معدل الإطارات:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>تحجيم المسرح:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>تحجيم الصورة:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>المظهر/أداة التحكم</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>أداة تحكم خارجية:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>الشفافية:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>الارتكاز:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>التحميل</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>مُمكَّن</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>نص التحميل:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>اليسار:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>الأعلى:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>شريط التحميل:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>الحد:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>التعبئة:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>صورة التحميل:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>فتح...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>التنزيل/المعاينة</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>بني داكن</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ألوان</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>جودة المعاينة:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>الحساسية:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>الحركة:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>القصور الذاتي</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>الفأرة:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>تعطيل في المتصفح</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>الأمان المحلي:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>السماح بالوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>السماح بالوصول إلى الملفات المحلية أو الشبكة إذا حُمّل ملف SWF محليًا.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>إضافة عنصر &apos;Fullscreen&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>نص الرابط:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>التحميل (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>صورة التحميل المسبق</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>ملف إعدادات %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>دقة متعددة</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>مخرجات HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>إعدادات الصورة</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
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
        <translation>جودة الصورة:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>مسار مخرجات الصور:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>مجلد صور الكائن</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>التحميل المسبق:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>تحميل جميع الصور مسبقًا</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>حجم نافذة الصورة:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>الخلفية:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>مرئي:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>تحجيم الصورة:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>تنسيق الصورة:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>تحويل SVG إلى PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>مجلد صور المظهر</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>الحساسية:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>الحركة:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>القصور الذاتي</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>الفأرة:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>النقر المزدوج:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>لوحة المفاتيح:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>إعدادات الصورة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>حجم النافذة:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>الحالة %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>حالة ضغط الفأرة:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>فيلم QuickTimeVR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>مخرجات QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>جودة الصورة:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>خادم الويب</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>محرر الصور/المظاهر</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>المخرجات:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>تأكيد الكتابة فوق الملفات</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>الإنشاء بعد ضبط المعاملات</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>حفظ ملفات TIFF مضغوطة</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>التحديثات:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>البحث عن تحديثات كل 7 أيام</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>تضمين الإصدارات التجريبية</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>شريط الأدوات:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>إخفاء شريط أدوات الملف</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>الالتقاط:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>إظهار رسائل التنقيح في نافذة السجل</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>إعادة تعيين التحذيرات</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>نوافذ التحذير:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>اختيار...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>مجلد المظاهر:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>اختيار مجلد المظاهر الافتراضي</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>مجلد أدوات التحكم:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>اختيار مجلد أدوات التحكم الافتراضي</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>مجلد القوالب:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>اختيار مجلد القوالب الافتراضي</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>مجلد الطاولات الدوارة:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>اختيار مجلد الطاولات الدوارة الافتراضي</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>المجلد الافتراضي:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>لاحقة الملف:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>إعدادات خادم الويب المدمج</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>فتح مخرجات HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>استخدام خادم الويب المدمج</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>الوصول إلى الشبكة:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>المضيف المحلي فقط</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>عند التحديد، يستمع خادم الويب إلى عنوان المضيف المحلي (localhost) فقط.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>إعدادات محرر الصور/المظاهر</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>صندوقي</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلثي</translation>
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
        <translation>غاوسي ناعم</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>غاوسي حاد</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>تربيعي</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>تكعيبي</translation>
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
        <translation>مرشح الاستيفاء:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>القيمة الأعلى تمنحك جودة أفضل في نوافذ المعاينة لكنها تتطلب أيضًا ذاكرة رئيسية أكبر.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>حجم صورة المعاينة:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>محرر المظاهر:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>تذكّر لوحات الخصائص المفتوحة</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>يجب إعادة تشغيل التطبيق لتفعيل اللغة المحددة.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>الإغلاق:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>الإنهاء عند إغلاق آخر نافذة</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>بيانات المستخدم</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>المؤلف:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>التاريخ والوقت:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>حقوق النشر:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>معلومات:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>تعليق:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>أفقي:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>التفاف</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>عمودي:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>تبديل:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>أفقي/عمودي</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>العرض الافتراضي</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>العمود:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>الصف:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>إعادة تعيين العرض الافتراضي</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>الانتقال إلى العرض الافتراضي</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>تطبيق العرض الحالي كعرض افتراضي</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>معايير العرض</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>العرض الافتراضي</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>هل تريد حفظ العرض الحالي كعرض افتراضي لفيلم الكائن؟</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>محرر المظاهر</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>الشجرة</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>قص الإجراء</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>قص الإجراءات</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>قص المعدِّل</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>قص المعدِّلات</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>قص العناصر</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>قص العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>إنشاء عنصر نص عبر اللصق</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>لصق الإجراءات</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>لصق الإجراء</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>لصق المعدِّلات</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>لصق المعدِّل</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>لصق العناصر</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>لصق العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>إنشاء مستطيل</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>إنشاء عنصر نص</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>إنشاء عنصر خارجي</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>إنشاء قالب نقطة ساخنة</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>إنشاء عنصر علامة</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>إنشاء حاوية</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>استيراد صور جديدة</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>إنشاء عنصر صورة</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>إنشاء عناصر صور</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>استيراد أزرار جديدة</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>إنشاء زر</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>إنشاء أزرار</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>استيراد SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>إنشاء عنصر SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>إنشاء عناصر SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>استيراد SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>إنشاء عنصر Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>إنشاء عناصر Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>ملفات SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>ملفات SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>إضافة شريط التحميل الافتراضي</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;جارٍ التحميل...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>إلغاء القفل في المحرر</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>قفل في المحرر</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>نقل العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>نقل العناصر</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>تغيير حجم العناصر</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>تغيير حجم العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>حذف العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>حذف العناصر</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>إعادة ترتيب العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>إعادة ترتيب العناصر</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>تعديل العنصر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>تعديل العناصر</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>تحويل الصورة &quot;%1&quot; إلى زر</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>تحويل الصور إلى أزرار</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>محاذاة العناصر</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>توزيع العناصر</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>حذف كل المعدِّلات</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>حذف كل الإجراءات</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>إنشاء إجراء</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>تعديل الإجراء</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>إعادة ترتيب الإجراء</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>حذف الإجراء</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>إنشاء معدِّل</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>تعديل المعدِّل</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>إعادة ترتيب المعدِّل</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>حذف المعدِّل</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>تعديل الصوت</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>حذف الصوت</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>تعديل إعدادات المظهر</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>مظهر Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>محرر المظاهر: تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>هل تريد حفظ التغييرات في المظهر؟</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>فتح مظهر</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>أُنشئ ملف المظهر هذا بإصدار أحدث من Skyloom.
قد لا تعمل بعض الميزات.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>حفظ المظهر</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>إضافة صوت mp3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>صوت MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>إضافة أصوات</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>إضافة صوت</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>إنشاء عنصر SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>لا يوجد قالب علامة</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>يجب تعريف قالب علامة بمعرّف العنصر &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>إنشاء علامة من عقدة الجولة</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;تحديد</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>مؤشر التحديد.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;حاوية</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>رسم حاوية.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;مستطيل</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>رسم مستطيل.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;نص</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>رسم حقل نص.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;صورة</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>إضافة صورة.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;زر</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>إضافة زر.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>إضافة رسومات متجهية قابلة للتحجيم.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>إضافة عنصر Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;خارجي</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>إضافة صورة أو SWF خارجي.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>نقطة &amp;ساخنة</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>إضافة قالب نقطة ساخنة.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>الحواف العلوية</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>المراكز العمودية</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>الحواف السفلية</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>الحواف اليسرى</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>المراكز الأفقية</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>الحواف اليمنى</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>&amp;العناصر</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>إنشاء مظهر جديد.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>استيراد مظهر...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>تصدير المظهر باسم...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>قص محتويات التحديد الحالي إلى الحافظة.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>نسخ محتويات التحديد الحالي إلى الحافظة.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>لصق محتويات الحافظة في التحديد الحالي.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>قفل/إلغاء قفل العناصر المحددة في المحرر.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>المحاذاة إلى الشبكة</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>المحاذاة إلى الأدلة</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>إعادة إرفاق عرض الشجرة</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>فصل عرض الشجرة</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>إعادة إرفاق عرض الخصائص</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>فصل عرض الخصائص</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>عرض شجرة مضغوط</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>وضع الخصائص المنفرد</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>إظهار الإجراءات</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>إظهار المعدِّلات</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>معاينة حية</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>إضافة صوت...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>إضافة شريط التحميل الافتراضي إلى المظهر الحالي.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>التكبير:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>عرض الشجرة</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>عرض الخصائص</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>إغلاق محرر المظاهر.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>خطأ في كتابة الملف &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>يُفتح المظهر دون الأجزاء التي لا يمكن قراءتها.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>إنشاء droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>معالجة الصور</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>معايير العرض</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>بيانات المستخدم</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>حفظ القيم في ملفات المشروع</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>عدم إنشاء مخرجات</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>إحضار Spinforge إلى الواجهة</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>اسأل:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>خيارات:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>إنشاء...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>اسم droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>الـ droplet &apos;%1&apos; موجود بالفعل! اختر اسمًا آخر.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>خطأ في إنشاء الـ droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>قانوني</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>المراجعة</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>الإيداع:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>المساعدة:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>الويب:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>الطاولة الدوارة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>التحكم في الكاميرا/الطاولة الدوارة</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>ا&amp;لتقاط</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>التقاط صورة اختبارية.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>تبديل العرض ال&amp;حي</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>تشغيل/إيقاف العرض الحي.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>إعادة ال&amp;تصوير</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>إعادة تصوير الصورة الحالية.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>العمود: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>الصف: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>الحالة: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>التكبير: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>تدوير الصور:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>وضع العرض:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>الإضاءات العالية</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>الظلال</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>فصل المعاينة</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>فصل العرض الحي إلى نافذة عائمة.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>توصيل الكاميرا</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>توصيل الطاولة الدوارة</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>الكاميرا:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>الطاولة الدوارة:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>تحرير بيانات المستخدم</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>ملف المشروع:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>مجلدات مرقَّمة</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>يختار اسم المجلد تلقائيًا.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>القالب:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>مسار الصور</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>مسار الصور:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>الحالات:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>الأبعاد:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>الالتقاط:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>الصف:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>خيارات أكثر</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>الإطلاق</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>الإطلاق:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>التأخير قبل الإطلاق:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>التأخير بعد الإطلاق:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>مصدر الصور</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>مجلد مراقَب</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>المجلد المراقَب:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>مجلد مراقَب لصور الإدخال</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>ربط</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>التخزين:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>التصوير إلى الذاكرة RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>التنزيل:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>متداخل</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>إعادة تسمية ملفات الصور:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>مصدر الصور:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>برنامج التعريض:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>فتحة العدسة (F):</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>الغالق:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>توازن اللون الأبيض:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>تنسيق الصورة:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>الضغط:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>إعداد الطاولة الدوارة</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>فصل التحكم في الطاولة الدوارة إلى نافذة عائمة.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>التحكم في الطاولة الدوارة</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>بدء الالتقاط</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>بدء التصوير السريع</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>خطوة واحدة</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>إلغاء الالتقاط</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>حجم الصورة:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>إعادة إرفاق المعاينة</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>إرفاق العرض الحي بالنافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>إرفاق التحكم في الطاولة الدوارة بالنافذة الرئيسية.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;افتراضي&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>يمكنك أيضًا استخدام حقول بيانات المستخدم مثل title أو author (بأحرف صغيرة كلها).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>خيارات أقل</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>الحالة %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>لا توجد كاميرا موصولة!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>لا توجد طاولة دوارة موصولة!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>اختر مسار الصور أولًا.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>في وضع التصوير السريع تُطلَق الكاميرا من الطاولة الدوارة.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>تأكد من وجود توصيلة إطلاق من الطاولة إلى الكاميرا!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>فصل الكاميرا</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>فصل الطاولة الدوارة</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>لم يُعثر على كاميرا. وصِّل كاميرا عبر USB وشغِّلها.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>نسبة مئوية</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>منعكس</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>الموضع:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>حذف كل المعدِّلات</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>حذف كل الإجراءات</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>ليس للمخرجات اسم ملف.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>لا يمكن ترميز صورة النقاط الساخنة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>لا يمكن تحميل المظهر &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>لا تُكتب المخرجات: لا يمكن قراءة المظهر &apos;%1&apos; كاملًا.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>لا يمكن القراءة من الملف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>لا يمكن كتابة الملف &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>ليس للصور حجم: مستطيل الاقتصاص فارغ.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>ليس لنافذة المشغل حجم.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>لن يكون للصور المنشورة حجم.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>لا تُكتب المخرجات: نافذة المشغّل بحجم %1 x %2 بكسل كبيرة جدًا. تُصنع الصور بحجم النافذة، ويمكن أن يكون الضلع %3 بكسل على الأكثر.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>لا تُكتب المخرجات: عرض نافذة المشغّل &quot;%1&quot; ليس عددًا صحيحًا من البكسلات بين 1 و%2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>لا تُكتب المخرجات: ارتفاع نافذة المشغّل &quot;%1&quot; ليس عددًا صحيحًا من البكسلات بين 1 و%2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>لا تُكتب المخرجات: ستكون صورها %1 x %2 بكسل؛ ويمكن أن يكون الضلع %3 بكسل على الأكثر.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>أُلغي التصدير.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>إضافة الصور</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>تجزئة الصور إلى بلاطات</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>لا يُكتب الفيلم: لا يمكن قراءة إحدى الصور.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>لا يمكن كتابة صور الفيلم: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>أُوقف نص المظهر &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>لم يُعثر على المظهر</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>تعذر فتح المظهر &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>إضافة الصور</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>إنشاء مخرجات Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>ليس للمخرجات اسم ملف.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>لا يمكن قراءة قالب مشغل Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>لن يكون للصور المنشورة حجم.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>كتابة الملف</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>لا يمكن إنشاء جزء من الفيلم.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>نسبة مئوية</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>تصدير الصور</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>تصدير النقاط الساخنة</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>نمط التسلسل تعبير برمجي يُحسب مرة واحدة لكل خانة في الشبكة؛ وقيمته اسم ملف صورة تلك الخانة، نسبةً إلى مجلد الإدخال. وتُضبط هذه الأسماء في كل حساب:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>موضع الخانة، ويُعدّ كلٌّ منها بدءًا من 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>حجم الشبكة</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; مُكمَّلًا من اليسار بـ &lt;code&gt;fill&lt;/code&gt; (مسافة عند حذفه) حتى &lt;code&gt;width&lt;/code&gt; حرفًا؛ و&lt;code&gt;fill&lt;/code&gt; هي الدالة نفسها</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>الشيء نفسه، مُكمَّلًا من اليمين</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>البيانات الوصفية للمشروع، حيث تكون معروفة</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>أمثلة لشبكة من 36 عمودًا وصفّين:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>تعرض نافذة الإدخال أثناء الكتابة الأسماء التي يعطيها النمط لأول خانة وآخر خانة. والنمط الذي يستغرق وقتًا طويلًا أو لا يعطي نصًا يعرض نص خطأ بدلًا من الاسم.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>ar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>يرتّب المشروع صور الجسم في شبكة: الأعمدة هي المواضع حول الجسم، والصفوف هي الارتفاعات، والحالات هي صيغ مختلفة من الجسم. وكل ما عدا ذلك عن الفيلم (المعالجة ومعايير العرض والبيانات الوصفية والنقاط الساخنة والمخرجات) يُحفظ في ملف المشروع (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>أنماط التسلسل</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>عدّ المواضع</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>رسم الأقنعة والنقاط الساخنة</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>البحث عن التحديثات</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>في نافذة الإدخال تختار من أين تأتي الصور:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;صور فردية&lt;/b&gt;: تُضاف الصور وتُرتَّب في نافذة طاولة الضوء (الإدخال › فتح طاولة الضوء، أو زر طاولة الضوء في النافذة الرئيسية).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;تسلسل صور&lt;/b&gt;: صور مجلد تتبع أسماء ملفاتها نمطًا؛ وتأخذ كل خانة في الشبكة الاسم الذي يعطيه النمط لها.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>تُعدّ الأعمدة والصفوف والحالات بدءًا من 0 حيثما يُعرض موضع: في معاينة النمط في نافذة الإدخال، وفي تلميحات طاولة الضوء، وفي قائمة حالاتها.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>تبدأ مضلعات الأقنعة (معالجة الصور، الأقنعة) ومضلعات النقاط الساخنة ونقاطها (محرر النقاط الساخنة) بـ &lt;b&gt;نقرة مزدوجة&lt;/b&gt; على الصورة. وتتبع بقية زوايا المضلع بنقرات مفردة؛ والنقر بالزر الأيمن ينهيه.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>مساعدة › البحث عن تحديثات يقرأ موجز تحديثات (عنوان HTTPS). لا يوجد موجز مضبوط افتراضيًا، لذا لا يجري أي بحث من تلقاء نفسه. لاستخدام موجز، أدخل عنوانه بوصفه &lt;code&gt;url&lt;/code&gt; في القسم &lt;code&gt;[versioncheck]&lt;/code&gt; من ملف إعدادات البرنامج، %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>عنوان HTTPS للموجز</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>من دون نافذة، ينشئ البرنامج مخرجات ملف مشروع، أو مخرجات مجلد صور يُصبّ في مشروع قالب:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>مجلد-الصور</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>الخيار</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>التأثير</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>عرض مربع حوار معالجة الصور أو معايير العرض أو بيانات المستخدم أولًا</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>كتابة ملف المشروع في مجلد الصور</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>عدم إنشاء أي مخرجات</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>السماح بكتابة المخرجات خارج مجلد المشروع؛ ومن دونه تُرفض هذه المخرجات</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>التسجيل في spinforge.log في المجلد الحالي</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>لا يستبدل التصدير أبدًا ملفًا يقرؤه المشروع (صوره، أو ملف المشروع، أو أقنعة النقاط الساخنة، أو المظهر، أو قالب الصفحة).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>التصدير الدفعي</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>مساحة</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>مضلع</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>معرّف المظهر</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>مضلع</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>مساحة</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>تعذرت قراءة صورة النقاط الساخنة &apos;%1&apos;. ستبقى كما هي ما لم ترسم على هذه الصورة.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>صورة النقاط الساخنة &apos;%1&apos; أبعادها %2 x %3 بكسل، والصورة %4 x %5. يُعرض الجزء المتداخل؛ ويبقى الملف كما هو ما لم ترسم على هذه الصورة.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>اسم الملف &apos;%1&apos; يخرج عن مجلد المخرجات.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>ستكون الصفحة وملفاتها أكبر من %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>صورة معاينة بأبعاد %1 x %2 بكسل كبيرة جدًا: يجب ألا يتجاوز أي ضلع %3 بكسل.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(قيمة بلا نص)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>سينشئ القالب أكثر من %1 ملف.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>سيضيف القالب أكثر من %1 ملف.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>أي ملف (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>ملء الشاشة بلا حدود</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>مشغّل Flash احتياطي</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>فيلم كائن Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>كائن Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>تفضيل Flash إن كان متاحًا</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>عرض جدول بيانات المستخدم</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>تضمين جدول بيانات المستخدم</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>لون حدود الجدول</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>لون نص الجدول</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>لون خلفية الجدول</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>XML مضمَّن</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>إنشاء بيان ذاكرة التخزين المؤقت HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>خيارات متقدمة:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>تمكين واجهة JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;حزمة Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>كل ملفات المخرجات في ملف حزمة واحد، لخادم الويب المدمج وللمشاركة.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>عرض متحكم QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>استخدام DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>يُشغَّل الصوت في مشغّل الصوت الخاص بالصفحة.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>تضمين ملف صوتي</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>ملف صوتي</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>عنوان الصوت</translation>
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
        <translation>لا يوجد مظهر لإنشائه.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>تعذرت كتابة ملفات المظهر التالية: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>يجب أن يكون مجلد صور المظهر &quot;%1&quot; مجلدًا نسبيًا إلى البرنامج النصي للمظهر.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>إعادة تعيين المستويات.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>توازن اللون الأبيض</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>الحرارة:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>الصبغة:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>التقاط لون محايد.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>تصدير %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>معالجة الصور %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>معايير العرض %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>بيانات المستخدم %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>إنشاء مشروع جديد.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>فتح مشروع.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>التقاط لون القناع من الصورة.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>التمويه:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>قناع من الحواف</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>المضلع النشط</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>إعادة الاستخدام في كل الأعمدة</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>إعادة الاستخدام في كل الصفوف</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>إعادة الاستخدام في كل الحالات</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>نسخ القناع إلى كل الأعمدة.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>نسخ القناع إلى كل الصفوف.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>نسخ القناع إلى كل الحالات.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>سيؤدي هذا إلى إنشاء نسخة من القناع في كل عمود.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>سيؤدي هذا إلى إنشاء نسخة من القناع في كل صف.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>سيؤدي هذا إلى إنشاء نسخة من القناع في كل حالة.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>نسخ القناع</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>انقر نقرًا مزدوجًا على الصورة لبدء مضلع، وانقر لإضافة الزوايا، وانقر بالزر الأيمن لإنهائه.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>إعدادات المعدِّل</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>المعدِّل</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>الهدف:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>المعامل:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>الإزاحة:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>المعدِّل</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>الإزاحة</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>إعادة التصوير</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>إعادة التصوير غير ممكنة!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>إظهار في نافذة المعاينة</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>سحب/تمرير</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>مطلق</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>عصا تحكم</translation>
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
        <translation>عرض الصورة: %1، Flash %2</translation>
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
        <translation>عرض الصورة: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>صور فردية</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>شريط صور</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>تسلسل صور</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>الملف: %1
الحجم: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>العمود %1، الصف %2، الحالة %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>عكس الترتيب</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>فرز حسب اسم الملف</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>نقل الصور</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>البحث عن الصور</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>إضافة الصور</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>إضافة صور</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>إضافة صور</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>لا توجد ملفات مستبعدة:
%1</numerusform>
            <numerusform>ملف واحد ليس صورة واستُبعد:
%1</numerusform>
            <numerusform>الملفان ليسا صورتين واستُبعدا:
%1</numerusform>
            <numerusform>%n ملفات ليست صورًا واستُبعدت:
%1</numerusform>
            <numerusform>%n ملفًا ليست صورًا واستُبعدت:
%1</numerusform>
            <numerusform>%n ملف ليست صورًا واستُبعدت:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>طاولة الضوء</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>لا توجد صور متعذرة القراءة:
%1</numerusform>
            <numerusform>تعذرت قراءة صورة واحدة وتُعرض كعنصر نائب:
%1</numerusform>
            <numerusform>تعذرت قراءة صورتين وتُعرضان كعنصرين نائبين:
%1</numerusform>
            <numerusform>تعذرت قراءة %n صور وتُعرض كعناصر نائبة:
%1</numerusform>
            <numerusform>تعذرت قراءة %n صورة وتُعرض كعناصر نائبة:
%1</numerusform>
            <numerusform>تعذرت قراءة %n صورة وتُعرض كعناصر نائبة:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>إزالة الصور</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>إنشاء مشروع جديد.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>فتح مشروع.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>حفظ المشروع.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>حفظ المشروع باسم مختلف.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>حفظ كافتراضي</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>حفظ الإعدادات الحالية كإعدادات افتراضية.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>إ&amp;عادة تعيين الافتراضي</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>إعادة تعيين الإعدادات الافتراضية الحالية إلى الإعدادات الافتراضية للنظام.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>حفظ كـ droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>حفظ كـ droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>حفظ كقالب...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;حول %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>ال&amp;مساعدة على الإنترنت</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>محرر المظاهر...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>تشغيل محرر المظاهر.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>خادم الويب المدمج...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>إظهار نافذة خادم الويب المدمج.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>التحكم في الكاميرا/الطاولة الدوارة...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>إظهار نافذة التحكم في الكاميرا والطاولة الدوارة.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>جديد من قالب</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>تحديث المشروع</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>ملف مشروع %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>ملف مشروع Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>مشروع_جديد</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>حفظ ملف مشروع %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>إعادة تعيين الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>هل تريد حقًا إعادة تعيين إعداداتك الافتراضية إلى الإعدادات الافتراضية للنظام؟</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>حفظ كقالب</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>اسم القالب</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>لا يمكن أن يحتوي اسم القالب على &quot;/&quot; أو أن يبدأ بـ &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>يجب حفظ المشروع قبل تصدير الملف الأول.
يُستخدم مجلد المشروع أساسًا لجميع الملفات المصدَّرة.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>إنشاء الكل</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>سيؤدي هذا إلى إعادة إنشاء جميع ملفات المخرجات والكتابة فوقها! هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>إنشاء الملف %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>التقاط الإدخال</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>اختيار الإدخال</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>اختيار تنسيق الإدخال والصور.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>طاولة الضوء</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>فتح طاولة الضوء لإضافة الصور وإعادة ترتيبها.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>معالجة الصور</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>اقتصاص الصور ومعالجتها.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>تحويل الصور وإنشاء مشروع جديد.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>معايير العرض</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>تغيير معايير العرض والعرض الافتراضي.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>بيانات المستخدم</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>تغيير حقول بيانات المستخدم (معلومات تُضاف إلى ملف المخرجات).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>النقاط الساخنة</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>تغيير/إضافة نقاط ساخنة.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>تنسيق مخرجات جديد:</translation>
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
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>إضافة تنسيق مخرجات جديد.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>الفتح بعد الإنشاء</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>إنشاء جميع ملفات المخرجات.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>عمود البداية</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>صف البداية</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>حالة البداية</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>النقاط الساخنة المعرَّفة: %L1</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>ملف المشروع</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>الأعمدة: %L1، الصفوف: %L2</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>فتح التحكم في الكاميرا والطاولة الدوارة.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>إغلاق نافذة هذا المشروع.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>إغلاق كل النوافذ والإنهاء.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>المساعدة على الإنترنت</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>تعذّرت كتابة صفحة المساعدة في مجلد بيانات البرنامج.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>لا يمكن تحميل المشروع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>إنشاء المخرجات</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>تُكتب المخرجات خارج مجلد المشروع &apos;%1&apos;، في:
%2

ستُستبدل الملفات الموجودة هناك التي تحمل أسماء المخرجات. هل تريد الكتابة هناك؟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>تعذّر فتح &apos;%1&apos;: لا يوجد ملف أو مجلد بهذا الاسم.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>لم يُعثر على أي مشكلة (%n). أول %1:</numerusform>
            <numerusform>عُثر على مشكلة واحدة (%n). أول %1:</numerusform>
            <numerusform>عُثر على مشكلتين (%n). أول %1:</numerusform>
            <numerusform>عُثر على %n مشكلات. أول %1:</numerusform>
            <numerusform>عُثر على %n مشكلة. أول %1:</numerusform>
            <numerusform>عُثر على %n مشكلة. أول %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>تُحفظ الإخراجات من نوع لا يعرفه هذا البرنامج في ملف المشروع، لكنها لا تُعرض ولا تُنشأ: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>إنشاء ملف المخرجات</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>فتح ملف المخرجات</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>إزالة تنسيق المخرجات</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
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
        <translation>الملف: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>هل تريد إنشاء ملف المخرجات &apos;%1&apos; الآن؟</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>يجب حفظ المشروع قبل تصدير الملف الأول.
يُستخدم مجلد المشروع أساسًا لجميع الملفات المصدَّرة.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>إنشاء المخرجات</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>سيؤدي هذا إلى إعادة إنشاء الملف &apos;%1&apos; والكتابة فوقه! هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>تلقائي</translation>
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
        <translation>عرض الصورة: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>مُمكَّن</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>حجم بلاطة المستوى:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>اسم الملف:</translation>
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
        <translation>إنشاء الملفات</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>التداخل:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>تداخل بكسل واحد</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>إضافة تداخل بكسل واحد إلى البلاطات لتجنب ظهور خطوط الوصل.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>ذاكرة الصور الخام:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>ذاكرة الصور النقطية:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>حجم طابور التنزيل:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>حجم طابور فك الترميز:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>تضمين</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>التحميل عند البدء</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>فك الترميز عند البدء</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>التخزين المؤقت عند البدء</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>إضافة مستوى جديد.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>إزالة المستوى.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>إضافة مستويات</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>هل تريد إضافة المستويات تلقائيًا؟</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>لا توجد صورة مركَّبة. احفظ الملف مع &apos;Maximize Compatibility&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>مخفي دائمًا</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>مرئي دائمًا</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>إظهار الحالي</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطَّل</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>ذهاب وإياب</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>تدوير مرة واحدة</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>ذرّات QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>لا يمكن كتابة الفيلم &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: مسار الصور</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>لا يُكتب الفيلم &apos;%1&apos;: لا يمكن قراءة إحدى الصور.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: مسار النقاط الساخنة</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: كتابة الملف</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>ترويسة الفيلم أكبر من %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>لا يمكن فك ضغط ترويسة الفيلم المضغوطة</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>ينتهي الملف داخل ذرّة قبل أي ترويسة فيلم</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>لا يحتوي الملف على ترويسة فيلم</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>لا يحتوي الفيلم على مسارات كائن QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>وصف الكائن مفقود أو غير قابل للقراءة</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>ترويسة الفيلم مبتورة</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>لا يحتوي على مسار صور</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>يعطي وصف الكائن شبكة من %1 x %2 x %3 صورة</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>لا توجد صور بعد نهاية الملف؛ الملف مبتور</numerusform>
            <numerusform>تقع صورة واحدة بعد نهاية الملف؛ الملف مبتور</numerusform>
            <numerusform>تقع صورتان بعد نهاية الملف؛ الملف مبتور</numerusform>
            <numerusform>تقع %n صور بعد نهاية الملف؛ الملف مبتور</numerusform>
            <numerusform>تقع %n صورة بعد نهاية الملف؛ الملف مبتور</numerusform>
            <numerusform>تقع %n صورة بعد نهاية الملف؛ الملف مبتور</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>يعطي وصف الكائن وتوقيته %1 x %2 x %3 مشهدًا x %4 إطارًا، لكن مسار الصور يحتوي على %5 صورة</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>مع النافذة</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>بلا حدود</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>ملاءمة تامة</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>العمود %1، الصف %2، الحالة %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>العمود %1، الصف %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>للاطلاع على وصف مفصل اقرأ &lt;a href=&quot;%1&quot;&gt;صفحة المساعدة&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>إعادة تعيين معاملات زيادة الحدة.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>المقدار:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>نصف القطر:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>العتبة:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>مستويات</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>الملف %1 ليس ملف مظهر: لا يحتوي على skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>خطأ: %1
السطر %2، العمود %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>لا يمكن قراءة الصورة &quot;%1&quot; للعنصر &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>توقف محرك الويب الذي يشغّل المعاينة (رمز الخروج %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>لا يوجد للمعاينة مجلد لملفاتها: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>تعذرت كتابة البرنامج النصي للمشغل في %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>معاينة حية</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>تعذر إنشاء المظهر: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>تعذرت كتابة صفحة المعاينة: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>تحريك لليسار</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>تحريك لليمين</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>إمالة لأعلى</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>إمالة لأسفل</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>الانتقال إلى URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>فتح البانوراما التالية</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>العرض الافتراضي</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>الانتقال إلى العرض الافتراضي</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>الانتقال إلى العرض</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>الدخول إلى ملء الشاشة</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>تعيين موضع العنصر</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>تغيير موضع العنصر</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>تبديل موضع العنصر</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>تعيين الموضع النسبي</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>تغيير الموضع النسبي</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>تعيين زاوية العنصر</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>تغيير زاوية العنصر</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>تبديل زاوية العنصر</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>بدء التدوير التلقائي</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>إيقاف التدوير التلقائي</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>تبديل التدوير التلقائي</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>تعيين مقياس العنصر</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>تغيير مقياس العنصر</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>تبديل مقياس العنصر</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>تعيين شفافية العنصر</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>تغيير شفافية العنصر</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>تبديل شفافية العنصر</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>إخفاء العنصر</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>إظهار العنصر</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>إيقاف الفيديو</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>إيقاف الفيديو مؤقتًا</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>تقديم الفيديو</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>إرجاع الفيديو</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>تبديل ظهور العنصر</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>إطلاق نقرة</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>تعيين النص</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>تشغيل الوسائط</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>إيقاف الوسائط</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>إيقاف الوسائط مؤقتًا</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>تشغيل/إيقاف الوسائط مؤقتًا</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>تنشيط الوسائط</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>تعيين مستوى الصوت</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>تغيير مستوى الصوت</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>تغيير حالة العرض</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>تغيير وضع العارض</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>تغيير وضع المضلعات</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>تهيئة العارض</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>نقرة الفأرة</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>نقر مزدوج بالفأرة</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>ضغط زر الفأرة</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>تحرير زر الفأرة</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>دخول الفأرة</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>مغادرة الفأرة</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>مرور الفأرة</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>تم التحميل</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>تم تحميل المستويات</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>إعادة تحميل المستويات</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>الدخول إلى ملء الشاشة</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تنشيط</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>إلغاء التنشيط</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>تحجيم</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>تحجيم X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>تحجيم Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>تحريك X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>تحريك Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>التحريك الأفقي</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>التحريك الأفقي نحو الشمال</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Pan)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>الإمالة</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Tilt)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>مجال الرؤية</translation>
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
        <translation>الفأرة X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>الفأرة Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>التحميل</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر الخارجي</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>حاوية</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>صورة SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>ملف SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>صورة خارجية</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>قالب نقطة ساخنة</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>علامة العقدة</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>المعدِّلات</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>الشبكة:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>الأعلى:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>اليسار:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>اليمين:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>الأسفل:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>هذا المعرّف مُسنَد بالفعل إلى عنصر آخر!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>الارتكاز:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>التحجيم:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>المركز:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>مرئي:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>الشفافية:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>مؤشر اليد:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>معرّف وكيل النقطة الساخنة:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>تقييد المخرجات:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>عدم الاستخدام في Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>عدم الاستخدام في HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>التكرار:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>التنزيل:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>التصدير إلى الإطار الأول</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>عادي:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>الصورة:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>تغيير الصورة</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>تغيير ملف SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>ملفات SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>تغيير صورة SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>ملفات SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>الحجم: %L1 كيلوبايت</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>تغيير...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>الإقناع:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مُمكَّن</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>الخلفية:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>مُمكَّن:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>الحد:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>نصف القطر:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>المحاذاة:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>التفاف النص</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>حجم تلقائي</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>شريط التمرير</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>تقييم</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>تحويل إلى زر</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>عند مرور الفأرة:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>محدد:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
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
        <translation>JPEG مع قناة ألفا</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>high</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>التحميل:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>إلغاء تحميل SWF عند الإخفاء</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>URL خارجي:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>التشوه ثلاثي الأبعاد:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>المسافة ثلاثية الأبعاد:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>عقدة/وسم الجولة:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>الاستنساخ كعادي:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>الاستنساخ كنشط:</translation>
    </message>
</context>
<context>
    <name>SkinTree</name>
    <message>
        <source> (%L1,%L2)</source>
        <translation> (%L1،%L2)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (المستوى: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>إلغاء القفل في المحرر</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>قفل في المحرر</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>لصق الإجراء</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>لصق الإجراءات</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>لصق المعدِّل</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>لصق المعدِّلات</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>لصق العنصر</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>لصق العناصر</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>حذف كل الإجراءات</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>حذف كل المعدِّلات</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>ملف مشروع %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>فتح في Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>مستوى بلاطات بلا عرض.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>يجب أن يكون حجم بلاطة المستوى بكسلًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>لا تُكتب بلاطات &apos;%1&apos;: لا يمكن قراءة الصورة. تبقى البلاطات المكتوبة من قبل.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>لا يمكن ترميز البلاطة.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>لا يمكن كتابة البلاطة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>مستوى البلاطات بعرض %1 بكسل سيكون %1 x %2 بكسل، أي أكثر من %3 ميغابايت من البكسلات؛ اختر مستوى أضيق.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>إزاحة فردية</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>تصحيح الاهتزاز</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>صورة الارتكاز:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>الإزاحة الرئيسية:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>الإزاحة الثانوية:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>إزاحة الصفوف</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>شفافية الأداة المساعدة:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>إضافة صوت</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>تعذر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>تعذرت كتابة جميع صور المظهر.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>عضو ZIP &quot;%1&quot; تالف (عدم تطابق CRC).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>يحتوي الأرشيف على %1 عضو؛ يحتوي أرشيف ZIP على %2 عضو كحد أقصى.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>الأرشيف أكبر من 4 GiB، وهذا أكثر مما يتسع له أرشيف ZIP.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>لا يمكن فتح %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>يستخدم الأرشيف امتدادات ZIP64، وهي غير مدعومة.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>دليل أرشيف ZIP تالف.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>الملف ليس أرشيف ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>أرشيف ZIP تالف عند البايت %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>أرشيف ZIP مبتور.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>أرشيف ZIP مبتور: دليله مفقود.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>عضو ZIP &quot;%1&quot; يحمل اسمًا غير آمن وتم تخطيه.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>أرشيف ZIP مبتور في العضو &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>يستخدم عضو ZIP &quot;%1&quot; طريقة الضغط %2، وهي غير مدعومة.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>يصرّح عضو ZIP &quot;%1&quot; بحجم مستحيل قدره %2 بايت.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>يُفكّ أرشيف ZIP إلى أكثر من %1 بايت؛ تم تخطي العضو &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>يُفكّ أرشيف ZIP إلى أكثر من %1 بايت؛ لم يُفكّ العضو &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>يُفكّ عضو ZIP &quot;%1&quot; إلى %2 بايت، وهذا أكثر من %3 المسموح بها؛ تم تخطيه.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>لا يمكن تخزين الاسم &quot;%1&quot; في أرشيف ZIP: فهو يحتوي على محارف تحكم، أو يبدأ بـ &quot;/&quot; أو بمحرك أقراص، أو يصعد بـ &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>البيانات المضغوطة تالفة.</translation>
    </message>
</context>
</TS>
