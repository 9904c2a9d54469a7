<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Ταχύτητα:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Στόχος:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Στόχος:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Οριζόντια/Κατακόρυφη στροφή/Οπτικό πεδίο:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Οριζόντια/Κατακόρυφη στροφή/Οπτικό πεδίο:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Μετατόπιση X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Μετατόπιση X/Y (/Όριο X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Κλίμακα X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Άλφα:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Κείμενο:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Ρυθμίσεις ενέργειας</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Πηγή:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Ενέργεια:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Άγνωστο (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Στόχος</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Προσθήκη οδηγού.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Επίπεδα</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Όξυνση</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Μάσκες</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Μετασχηματισμός</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Τίποτα για εξαγωγή: δώστε τα αρχεία έργου ή τους φακέλους εικόνων μετά το -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>Τα --askprocess, --askvp και --askud εμφανίζουν διάλογο, που χρειάζεται οθόνη: δεν εξάγεται τίποτα.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Η εξαγωγή του &apos;%1&apos; ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Ο αριθμός εικόνων στον φάκελο (%L1) δεν ταιριάζει με τον αριθμό εικόνων στο έργο (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Δεν δόθηκε έργο προτύπου (-t &lt;έργο&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Δεν είναι δυνατή η φόρτωση του έργου &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Πρέπει να δώσετε έναν φάκελο με εικόνες (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Η μετατροπή ταινιών QuickTime VR δεν είναι διαθέσιμη (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Μαζική εξαγωγή</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>Η μαζική εξαγωγή ανέφερε τα εξής σφάλματα:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>Το &apos;%1&apos; δεν δημιουργείται: θα γραφόταν έξω από τον φάκελο του έργου &apos;%2&apos;, στο &apos;%3&apos;. Δώστε --allowoutside για να επιτραπεί.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>Η έξοδος &apos;%1&apos; του έργου &apos;%2&apos; δεν δημιουργείται: δεν υπάρχει έξοδος αυτού του είδους.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Δεν εξάγεται τίποτα: το έργο &apos;%1&apos; δεν έχει εξόδους.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1bit %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>Η διεύθυνση ενημέρωσης πρέπει να χρησιμοποιεί HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Σφάλμα σύνδεσης</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Δεν υπάρχουν διαθέσιμες ενημερώσεις.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Υπάρχει νέα έκδοση του %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>Το %1 έκδοση %2 είναι πλέον διαθέσιμο.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Παράλειψη αυτής της έκδοσης</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Υπενθύμιση αργότερα</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Δεν έχει οριστεί ροή ενημερώσεων. Εισαγάγετε τη διεύθυνση της ροής ως &quot;url&quot; στην ενότητα [versioncheck] του %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Το αρχείο δεν μπορεί να διαβαστεί.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Σφάλμα: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Γενική</translation>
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
        <translation>Δεν ήταν δυνατή η εγγραφή του %1: %2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Φωτεινά σημεία</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Σκιές</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>μ/δ</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>χαμηλή</translation>
    </message>
    <message>
        <source>high</source>
        <translation>υψηλή</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Προσθήκη </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Διαγραφή </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Άνοιγμα...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του προτύπου προγράμματος αναπαραγωγής Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Δημιουργία εξόδου Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Η έξοδος δεν έχει όνομα αρχείου.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Προσθήκη hotspot</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: Προσθήκη μεταδεδομένων</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: Εγγραφή αρχείων</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Εγγραφή αρχείου</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Το χρωματικό προφίλ μιας εικόνας δεν μπορεί να χρησιμοποιηθεί (%1)· η εικόνα λαμβάνεται ως sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Το χρωματικό προφίλ της εικόνας &apos;%1&apos; δεν μπορεί να χρησιμοποιηθεί (%2)· η εικόνα λαμβάνεται ως sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>λείπει ένα τμήμα του</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>ένα τμήμα του υπάρχει δύο φορές</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>έχει μόνο %1 byte</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>είναι κενό</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>είναι φτιαγμένο για εικονοστοιχεία %1, όχι για εικονοστοιχεία %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>η κεφαλίδα του δηλώνει %1 byte, αλλά έχει %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>τα τμήματά του είναι λάθος αριθμημένα</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>ο πίνακας ετικετών του ξεπερνά το τέλος του</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Μετασχηματισμός εικόνας...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Αλλαγή κλίμακας εικόνας...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Εικόνες (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>μπροστά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>back</source>
        <translation>πίσω</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>up</source>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>down</source>
        <translation>κάτω</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Φόρτωση %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Αποθήκευση %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Σφάλμα JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>η εικόνα έχει περισσότερες από %1 προοδευτικές σαρώσεις</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>η προοδευτική εικόνα (%1 x %2 εικονοστοιχεία) θα χρειαζόταν %3 MiB για αποκωδικοποίηση, περισσότερα από τα επιτρεπόμενα %4 MiB· αποθηκευμένη ως βασικό JPEG διαβάζεται</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Σφάλμα PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου raw της κάμερας: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Τα αρχεία raw της κάμερας δεν μπορούν να διαβαστούν σε αυτή την έκδοση</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Δεν είναι έγγραφο Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Κατεστραμμένο έγγραφο Photoshop</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Μη υποστηριζόμενη συμπίεση σε έγγραφο Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του εγγράφου Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του εγγράφου Photoshop: το αρχείο τελειώνει μετά από %1 από τα %2 byte του</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>ευρετηριασμένο χρώμα</translation>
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
        <translation>πολυκαναλικό</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>διτονικό</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του εγγράφου Photoshop: η λειτουργία χρώματος %1 με %2 bit ανά κανάλι δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση %1 γραμμών του εγγράφου Photoshop (γραμμές %2 έως %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Κατεστραμμένο έγγραφο Photoshop: το μήκος μιας ενότητας ξεπερνά το τέλος του αρχείου</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση %1 γραμμών του αρχείου TIFF (γραμμές %2 έως %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>η εγγραφή απέτυχε</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Να μην εμφανιστεί ξανά η προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Εξαγωγή HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Αρχείο HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Σφάλμα προτύπου: δεν είναι δυνατή η ανάγνωση του προτύπου &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>Η σελίδα δεν έχει όνομα αρχείου.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Προσθήκη αρχείων εξόδου</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή της σελίδας &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Η εξαγωγή ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Σφάλμα προτύπου
Το πρότυπο δεν επιτρέπεται να αντιγράψει το &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Το πακέτο δεν μπορεί να περιέχει το όνομα αρχείου &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Το πακέτο θα ήταν μεγαλύτερο από όσο χωράει ένα αρχείο πακέτου (4 GB, 65534 αρχεία).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Η εξαγωγή ακυρώθηκε· δεν γράφτηκε κανένα πακέτο.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Εγγραφή εξόδου</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του πακέτου &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>Η σελίδα χρησιμοποιεί το αρχείο &apos;%1&apos;, το οποίο δεν είναι δυνατό να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>Η έξοδος δεν γράφεται: θα γραφόταν έξω από τον φάκελο του έργου &apos;%1&apos;, στο &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Η έξοδος δεν γράφεται: παίρνει το μέγεθός της από την πρώτη εικόνα &apos;%1&apos;, η οποία δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Η έξοδος δεν γράφεται: οι εικόνες της προέρχονται από την ταινία QuickTime VR &apos;%1&apos;, η οποία δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Η έξοδος δεν γράφεται: παίρνει το μέγεθός της από την πρώτη εικόνα της ταινίας &apos;%1&apos;, η οποία δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>Η έξοδος δεν γράφεται: οι εικόνες της θα ήταν όσο το ορθογώνιο περικοπής, %1 x %2 pixel, μεγαλύτερες από όσο μπορεί να είναι μια εικόνα (το πολύ %3 pixel ανά πλευρά και %4 megapixel, εντός της μνήμης αυτού του υπολογιστή).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>Η έξοδος δεν γράφεται: μια άλλη έξοδος του έργου γράφει επίσης το &apos;%1&apos;. Δώστε σε κάθε έξοδο δικό της όνομα αρχείου.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Σφάλμα προτύπου
Η σελίδα και τα αρχεία της θα ήταν μεγαλύτερα από %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>Η έξοδος δεν γράφεται: παίρνει το μέγεθός της από την πρώτη εικόνα &apos;%1&apos;, η οποία δεν μπορεί να διαβαστεί: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Το αρχείο εικόνας &apos;%1&apos; δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου εικόνας &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Η εικόνα hotspot %1 της ταινίας &apos;%2&apos; είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Η εικόνα %1 της ταινίας &apos;%2&apos; είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Το αρχείο εικόνας &apos;%1&apos; είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>Η κενή εικόνα της στήλης %1, γραμμής %2, κατάστασης %3 δεν μπορεί να δημοσιευτεί: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Η εικόνα &apos;%1&apos; δεν μπορεί να δημοσιευτεί: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου εικόνας &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Η αξιολόγηση του μοτίβου ακολουθίας διαρκεί πολύ· οι εικόνες του πλέγματος δεν ονομάστηκαν.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Το αρχείο δεν περιέχει έργο: το ριζικό του στοιχείο είναι κενό.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Το πλέγμα εικόνων με %1 x %2 x %3 x %4 θέσεις είναι πολύ μεγάλο· υποστηρίζονται έως %5 θέσεις.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για να είναι αρχείο έργου.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Σφάλμα: %1
Γραμμή %2, Στήλη %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Το έργο δεν αποθηκεύεται πάνω στο &apos;%1&apos;: το έργο δημιουργήθηκε από αυτό το αρχείο.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Φόρτωση μικρογραφιών</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για να είναι έργο Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Το πλέγμα εικόνων με %1 x %2 x %3 θέσεις είναι πολύ μεγάλο· υποστηρίζονται έως %4 θέσεις.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Το βασικό όνομα των εικόνων περιέχει χαρακτήρες ελέγχου· το μοτίβο ακολουθίας δεν εισήχθη.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Το όνομα αρχείου της εικόνας στη στήλη %1, γραμμή %2, κατάσταση %3 περιέχει χαρακτήρες ελέγχου· δεν εισήχθη.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της ταινίας QuickTime VR &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>Το &apos;%1&apos; δεν είναι ταινία αντικειμένου QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Η ταινία QuickTime VR &apos;%1&apos; είναι κατεστραμμένη: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Η ταινία QuickTime VR &apos;%1&apos; έχει πλέγμα %2 x %3 x %4 x %5 εικόνων· υποστηρίζονται έως %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Σφάλμα κατά την εγγραφή του αρχείου &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της εικόνας hotspot &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Το έργο δεν ορίζει ταινία QuickTime VR από την οποία να παίρνει τις εικόνες του.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της ταινίας QuickTime VR &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Το πλέγμα εικόνων με %1 x %2 x %3 x %4 θέσεις έχει αρνητικό μέγεθος· οι στήλες, οι γραμμές, οι καταστάσεις και τα καρέ κίνησης μετρώνται από το 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Το αρχείο δεν είναι έργο: περιέχει &lt;%1&gt; εκεί όπου ένα έργο περιέχει &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>είναι εικόνα σε κλίμακα του γκρι· διαβάζονται μόνο έγχρωμες εικόνες (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>τα χρώματά της δεν είναι αποθηκευμένα ως RGB· διαβάζονται μόνο έγχρωμες εικόνες (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>δεν είναι αρχείο εικόνας που διαβάζει το πρόγραμμα</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>το αρχείο είναι κομμένο πριν από το τέλος του</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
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
        <translation>Ένα αρχείο ασφαλούς εγγραφής ανοίγει μόνο για εγγραφή.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Δεν δόθηκε όνομα αρχείου.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>Το %1 δεν είναι κανονικό αρχείο.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Το αρχείο δεν ήταν ανοιχτό για εγγραφή.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Μόνο %1 από %2 byte έφτασαν στον δίσκο.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Ο φάκελος %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Ο φάκελος %1 δεν υπάρχει και δεν είναι δυνατή η δημιουργία του στο %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Το σενάριο χρειάζεται περισσότερα από %1 MB μνήμης.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Το σενάριο εκτελέστηκε για περισσότερα από %1 δευτερόλεπτα.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Το όνομα μιας ρύθμισης πρέπει να έχει από 1 έως %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Η ρύθμιση &apos;%1&apos; είναι μεγαλύτερη από %2 byte· δεν αποθηκεύεται.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Ένα σενάριο περιστρεφόμενης βάσης μπορεί να κρατά το πολύ %1 ρυθμίσεις· η &apos;%2&apos; δεν αποθηκεύεται.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(μια εξαίρεση χωρίς κείμενο)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Γρήγορη λήψη</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Λήψη εικόνας (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Μεταφόρτωση εικόνας (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Παύση λήψης</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Μετακίνηση (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Παύση μετακίνησης</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Ματαιώθηκε</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Το αρχείο εικόνας &apos;%1&apos; δεν λαμβάνεται: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος περιήγησης για το %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Το πρόγραμμα που κλήθηκε τερμάτισε με κωδικό %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>Κάμερα USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Κατάλογοι:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>Αρχεία HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Εικόνες:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Ενσωματωμένος διακομιστής ιστού</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένα</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Επανεκκίνηση διακομιστή</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Όριο ταχύτητας:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kByte/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Σφάλμα διακομιστή ιστού: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Διεύθυνση: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>Η εξαγωγή διαβάζει αυτό το αρχείο (μια εικόνα προέλευσης, το αρχείο έργου, μια μάσκα, το κέλυφος ή το πρότυπο)· δεν αντικαθίσταται.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Βρίσκεται έξω από τον φάκελο που επιλέχθηκε για την έξοδο (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένας</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>υπερβολικά βαθιά ένθεση στοιχείων</translation>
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
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Επαναφορά περικοπής.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Προσανατολισμός</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Περιστροφή εικόνων:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Επιλογή χρώματος φόντου από την εικόνα.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>διαφανές</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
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
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Μετάφραση: Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Προειδοποίηση: Πρέπει να προσαρμόσετε την περικοπή ή να χρησιμοποιήσετε την &lt;a href=&apos;autocrop&apos;&gt;αυτόματη περικοπή&lt;/a&gt; για να αφαιρέσετε το φόντο!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Προειδοποίηση: Η αφαίρεση ταλάντωσης ίσως δεν δώσει ακριβή αποτελέσματα. Για καλύτερα αποτελέσματα, προσαρμόστε τις παραμέτρους αφαίρεσης ταλάντωσης ή &lt;a href=&apos;anchorimage&apos;&gt;επιλέξτε άλλη εικόνα αγκύρωσης!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ε&amp;ργαλεία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Προσαρμογή ζουμ</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Ζουμ 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Εμφάνιση χαράκων</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Φωτεινά σημεία</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>Περι&amp;κοπή</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Περικοπή της εικόνας.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>Επί&amp;πεδα</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Ρύθμιση επιπέδων.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>Ό&amp;ξυνση</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Όξυνση εικόνας.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Μάσκα</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Σχεδίαση μασκών.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>Με&amp;τασχηματισμός</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Μετασχηματισμός εικόνων.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Στήλη: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Γραμμή: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Κατάσταση: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Λειτουργία προβολής:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Ζουμ: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Παράμετροι περικοπής</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Παράμετροι επιπέδων</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Παράμετροι όξυνσης</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Παράμετροι μάσκας</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Παράμετροι μετασχηματισμού</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Αλλαγή περικοπής</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Αλλαγή προσανατολισμού</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Αλλαγή χρώματος φόντου</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Αλλαγή επιπέδων</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Αλλαγή θερμοκρασίας/απόχρωσης</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Αλλαγή όξυνσης</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Αλλαγή παραμέτρου μάσκας</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Αλλαγή χρώματος μάσκας</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Τροποποίηση περιθωρίων μάσκας</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Δημιουργία πολυγώνου μάσκας</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Διαγραφή πολυγώνου μάσκας</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Τροποποίηση πολυγώνου μάσκας</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Αντιγραφή μάσκας σε στήλες</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Αντιγραφή μάσκας σε γραμμές</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Αντιγραφή μάσκας σε καταστάσεις</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Αλλαγή μεμονωμένου μετασχηματισμού</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Αλλαγή μετασχηματισμού αφαίρεσης ταλάντωσης</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Αλλαγή εικόνας αγκύρωσης αφαίρεσης ταλάντωσης</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Ποιότητα εικόνας:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Συντελεστής συμπίεσης (ισχύει μόνο για JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>χαμηλή</translation>
    </message>
    <message>
        <source>high</source>
        <translation>υψηλή</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Μοτίβο:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Κατάλογος εικόνων:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Επιλογή καταλόγου εικόνων</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Έργο</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Δημιουργία έργου:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Όνομα έργου:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>μετατράπηκε</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Άνοιγμα νέου έργου μετά την εξαγωγή:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Αποθήκευση μορφής ως προεπιλογή</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>Ο κατάλογος εικόνων περιέχει τις πηγαίες εικόνες· επιλέξτε άλλον.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>Το &apos;%1&apos; είναι μία από τις πηγαίες εικόνες· επιλέξτε άλλον κατάλογο εικόνων ή άλλο μοτίβο.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Το μοτίβο δίνει το όνομα &apos;%1&apos; σε περισσότερες από μία εικόνες.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Επιλέξτε έναν κατάλογο εικόνων.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>Η μετατροπή σταμάτησε.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Δεν είναι δυνατή η εγγραφή του &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Hotspot σημείου και πολυγώνου</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Hotspot περιοχής</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Λίστα hotspot</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Προσθήκη hotspot:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Προσθήκη hotspot σημείου (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Προσθήκη hotspot πολυγώνου (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Εμφάνιση υποδείξεων:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>στήλες</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>γραμμές</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Στήλη: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Γραμμή: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Κατάσταση: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Ζουμ: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>ID κελύφους:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Επαναχρησιμοποίηση σε όλες τις στήλες</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Επαναχρησιμοποίηση σε όλες τις γραμμές</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Επαναχρησιμοποίηση για την κατάσταση</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Τίτλος:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Στόχος:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Διαγραφή hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Επαναχρησιμοποίηση hotspot:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Καταστάσεις</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Προσθήκη νέου hotspot.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Διαγραφή hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Εικόνα:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Εργαλείο:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Πένα</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Σχεδίαση ορθογωνίου.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Σχεδίαση στρογγυλεμένου ορθογωνίου.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Σχεδίαση έλλειψης.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Σχεδίαση πολυγώνου.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Ζουμ:</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>Διαγραφή επιλεγμένων hotspot (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>Η εικόνα δεν έχει όνομα αρχείου, οπότε η εικόνα hotspot της δεν μπορεί να γραφτεί.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Επεξεργαστής hotspot</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Η μνήμη εξαντλήθηκε!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Και τα 255 hotspot περιοχής χρησιμοποιούνται.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Κατάσταση %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Γραμμή %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Στήλη %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>όλα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>Το ID του hotspot πρέπει να είναι μοναδικό και όχι κενό!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Διαγραφή hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Είστε σίγουροι;</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Διαγραφή hotspot</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Hotspot σημείου: κάντε διπλό κλικ στην εικόνα για να το τοποθετήσετε. Hotspot πολυγώνου: κάντε διπλό κλικ για να το ξεκινήσετε, κλικ για να προσθέσετε γωνίες και δεξί κλικ για να το ολοκληρώσετε.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Αποθήκευση των αλλαγών στα hotspot του έργου;</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Είσοδος:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Άνοιγμα φωτεινής τράπεζας</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Θέση αρχείου:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Άνοιγμα...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Ρύθμιση ακολουθίας</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Στήλες:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Γραμμές:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Καταστάσεις:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Μοτίβο:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Δοκιμή μοτίβου</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>Αρχείο QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Αρχείο:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Είσοδος</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Βασική διαδρομή</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Αρχείο QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Ταινία αντικειμένου QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Βρέθηκαν όλα τα αρχεία!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Το αρχείο &apos;%1&apos; δεν βρέθηκε!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Προσθέστε τις μεμονωμένες εικόνες στο παράθυρο της φωτεινής τράπεζας.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Μέγεθος εικόνας:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Στήλες:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Γραμμές:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Καταστάσεις:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Εικόνες εισόδου:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Εφεδρικές εικόνες:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Φωτεινή τράπεζα (μόνο ανάγνωση)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Φωτεινή τράπεζα</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Αλλαγή μεγέθους πλέγματος</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Ένα πλέγμα %1 x %2 x %3 εικόνων είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Κατάσταση %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Εισαγωγή εικόνων</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Αρχείο εξόδου:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Αρχείο εξόδου</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Άνοιγμα κελύφους</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Κέλυφος Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Πλάτος εικόνας:</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>αυτόματο</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>Πλάτος παραθύρου</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Ύψος παραθύρου</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Διατήρηση αναλογίας</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Ενεργοποίηση ζουμ</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Προεπιλογή:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Μέγιστο:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Κέντρο:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Μετακίνηση:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Αυτόματη μετακίνηση</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Αυτόματη αναπαραγωγή</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Ταχύτητα:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Πλαίσιο κειμένου hotspot</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Ορατό:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Αναδίπλωση λέξεων</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Κείμενο:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Φόντο:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Ακτίνα:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Περίγραμμα:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Hotspot πολυγώνου</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Λειτουργία προβολής:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Χρώμα φόντου:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Χρώμα περιγράμματος:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Κέλυφος:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Αρχείο...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Ροδέλα ποντικιού:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Ενεργοποίηση αρχείου HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Πρότυπο:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Παράμετροι προτύπου</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Έξοδος προτύπου</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Μορφή:</translation>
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
        <translation>Αρχείο εξόδου προτύπου</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Όλα (*.*)</translation>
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
        <translation>Εξομάλυνση:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Πολλαπλή ανάλυση</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Έξοδος Flash</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Μορφή:</translation>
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
        <translation>Ρυθμίσεις εικόνας</translation>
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
        <translation>JPEG με άλφα</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Ποιότητα εικόνας:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Κενές εικόνες:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Επανάληψη προηγούμενης εικόνας</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Μέγεθος παραθύρου εικόνας:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Κλιμάκωση σκηνής:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Κλιμάκωση εικόνας:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Κέλυφος/Χειριστήριο</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Εξωτερικό χειριστήριο:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Άλφα:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Άγκυρα:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ενεργό</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Κείμενο φόρτωσης:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Αριστερά:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Πάνω:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Γραμμή φόρτωσης:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Περίγραμμα:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Γέμισμα:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Εικόνα φόρτωσης:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Άνοιγμα...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Λήψη/Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Σέπια</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Ποιότητα προεπισκόπησης:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Ευαισθησία:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Κίνηση:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Αδράνεια</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Ποντίκι:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Απενεργοποίηση στο πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Πληκτρολόγιο:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Τοπική ασφάλεια:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Να επιτρέπεται η πρόσβαση στο δίκτυο</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Να επιτρέπεται η πρόσβαση σε τοπικά αρχεία ή στο δίκτυο αν το SWF φορτώνεται τοπικά.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Μενού περιβάλλοντος</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Προσθήκη στοιχείου &apos;Fullscreen&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Κείμενο συνδέσμου:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Φόρτωση (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Εικόνα προφόρτωσης</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Αρχείο ρυθμίσεων %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Πολλαπλή ανάλυση</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Έξοδος HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Ρυθμίσεις εικόνας</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Μορφή:</translation>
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
        <translation>Ποιότητα εικόνας:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Διαδρομή εξόδου εικόνων:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Κατάλογος για τις εικόνες του αντικειμένου</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Προφόρτωση:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>προφόρτωση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Μέγεθος παραθύρου εικόνας:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Φόντο:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Ορατό:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Κλιμάκωση εικόνας:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Κέλυφος</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Μορφή εικόνας:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Μετατροπή SVG σε PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Κατάλογος για τις εικόνες του κελύφους</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Ευαισθησία:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Κίνηση:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Αδράνεια</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Ποντίκι:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Διπλό κλικ:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Εναλλαγή πλήρους οθόνης</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Πληκτρολόγιο:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Ρυθμίσεις εικόνας</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Μέγεθος παραθύρου:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Κατάσταση %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Κατάσταση με πατημένο ποντίκι:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Ταινία QuickTimeVR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Έξοδος QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Ποιότητα εικόνας:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Διακομιστής ιστού</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Επεξεργαστής εικόνων/κελύφους</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Γενικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Έξοδος:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Επιβεβαίωση αντικατάστασης</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Δημιουργία μετά τον ορισμό παραμέτρων</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Αποθήκευση αρχείων TIFF με συμπίεση</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Ενημερώσεις:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Έλεγχος για ενημερώσεις κάθε 7 ημέρες</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Συμπερίληψη εκδόσεων beta</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Γραμμή εργαλείων:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Απόκρυψη γραμμής εργαλείων αρχείου</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Λήψη:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Εμφάνιση μηνυμάτων αποσφαλμάτωσης στο παράθυρο καταγραφής</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Επαναφορά προειδοποιήσεων</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Διάλογοι προειδοποίησης:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Κατάλογοι</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Κατάλογος κελυφών:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Επιλογή προεπιλεγμένου καταλόγου κελυφών</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Κατάλογος χειριστηρίων:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Επιλογή προεπιλεγμένου καταλόγου χειριστηρίων</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Κατάλογος προτύπων:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Επιλογή προεπιλεγμένου καταλόγου προτύπων</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Κατάλογος περιστρεφόμενων βάσεων:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Επιλογή προεπιλεγμένου καταλόγου περιστρεφόμενων βάσεων</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Προεπιλεγμένος φάκελος:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Κατάληξη αρχείου:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Ρυθμίσεις ενσωματωμένου διακομιστή ιστού</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Άνοιγμα εξόδου HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Χρήση ενσωματωμένου διακομιστή ιστού</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Πρόσβαση δικτύου:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Μόνο τοπικός υπολογιστής</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Αν επιλεγεί, ο διακομιστής ιστού ακούει μόνο στη διεύθυνση localhost.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>αυτόματο</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Ρυθμίσεις επεξεργαστή εικόνων/κελύφους</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Κουτί</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Τρίγωνο</translation>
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
        <translation>Gaussian θολό</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gaussian οξύ</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Τετραγωνικό</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Κυβικό</translation>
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
        <translation>Φίλτρο παρεμβολής:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Μια μεγαλύτερη τιμή δίνει καλύτερη ποιότητα στα παράθυρα προεπισκόπησης, αλλά απαιτεί και περισσότερη κύρια μνήμη.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Μέγεθος εικόνας προεπισκόπησης:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Επεξεργαστής κελύφους:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Απομνημόνευση ανοιχτών πλαισίων ιδιοτήτων</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Πρέπει να επανεκκινήσετε την εφαρμογή για να ενεργοποιηθεί η επιλεγμένη γλώσσα.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Κλείσιμο:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Τερματισμός με το κλείσιμο του τελευταίου παραθύρου</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Δεδομένα χρήστη</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Τίτλος:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Περιγραφή:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Δημιουργός:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Ημερομηνία και ώρα:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Πνευματικά δικαιώματα:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Πηγή:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Πληροφορίες:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Οριζόντια:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>αναδίπλωση</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>αντίστροφα</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Κατακόρυφα:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Εναλλαγή:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>οριζόντια/κατακόρυφα</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Προεπιλεγμένη προβολή</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Τρέχουσα</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Στήλη:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Γραμμή:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Επαναφορά προεπιλεγμένης προβολής</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Μετάβαση στην προεπιλεγμένη προβολή</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Εφαρμογή της τρέχουσας προβολής ως προεπιλεγμένης</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Παράμετροι προβολής</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Προεπιλεγμένη προβολή</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Θέλετε να αποθηκεύσετε την τρέχουσα προβολή ως προεπιλεγμένη προβολή της ταινίας αντικειμένου;</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Επεξεργαστής κελύφους</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Δέντρο</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Αποκοπή ενέργειας</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Αποκοπή ενεργειών</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Αποκοπή τροποποιητή</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Αποκοπή τροποποιητών</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Αποκοπή στοιχείων</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Αποκοπή στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Δημιουργία στοιχείου κειμένου μέσω επικόλλησης</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Επικόλληση ενεργειών</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Επικόλληση ενέργειας</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Επικόλληση τροποποιητών</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Επικόλληση τροποποιητή</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Επικόλληση στοιχείων</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Επικόλληση στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Δημιουργία ορθογωνίου</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Δημιουργία στοιχείου κειμένου</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Δημιουργία εξωτερικού στοιχείου</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Δημιουργία προτύπου hotspot</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Δημιουργία στοιχείου δείκτη</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Δημιουργία περιέκτη</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Εισαγωγή νέων εικόνων</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Δημιουργία στοιχείου εικόνας</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Δημιουργία στοιχείων εικόνας</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Εισαγωγή νέων κουμπιών</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Δημιουργία κουμπιού</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Δημιουργία κουμπιών</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Εισαγωγή SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Δημιουργία στοιχείου SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Δημιουργία στοιχείων SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Εισαγωγή SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Δημιουργία στοιχείου Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Δημιουργία στοιχείων Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Αρχεία SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Αρχεία SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Προσθήκη προεπιλεγμένης γραμμής φόρτωσης</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Φόρτωση...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Ξεκλείδωμα στον επεξεργαστή</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Κλείδωμα στον επεξεργαστή</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Μετακίνηση στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Μετακίνηση στοιχείων</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Αλλαγή μεγέθους στοιχείων</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Αλλαγή μεγέθους στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Διαγραφή στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Διαγραφή στοιχείων</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Αναδιάταξη στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Αναδιάταξη στοιχείων</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Τροποποίηση στοιχείου &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Τροποποίηση στοιχείων</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Μετατροπή εικόνας &quot;%1&quot; σε κουμπί</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Μετατροπή εικόνων σε κουμπιά</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Στοίχιση στοιχείων</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Κατανομή στοιχείων</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Διαγραφή όλων των τροποποιητών</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Διαγραφή όλων των ενεργειών</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Δημιουργία ενέργειας</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Τροποποίηση ενέργειας</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Αναδιάταξη ενέργειας</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Διαγραφή ενέργειας</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Δημιουργία τροποποιητή</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Τροποποίηση τροποποιητή</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Αναδιάταξη τροποποιητή</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Διαγραφή τροποποιητή</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Τροποποίηση ήχου</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Διαγραφή ήχου</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Τροποποίηση ρυθμίσεων κελύφους</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Κέλυφος Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Επεξεργαστής κελύφους: Μη αποθηκευμένες αλλαγές</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Αποθήκευση των αλλαγών στο κέλυφος;</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Άνοιγμα κελύφους</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Αυτό το αρχείο κελύφους δημιουργήθηκε με νεότερη έκδοση του Skyloom.
Ορισμένες λειτουργίες ίσως δεν δουλεύουν.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Αποθήκευση κελύφους</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Εκκαθάριση μενού</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Προσθήκη ήχου mp3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Ήχος MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Προσθήκη ήχων</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Προσθήκη ήχου</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Δημιουργία στοιχείου SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Δεν υπάρχει πρότυπο δείκτη</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Πρέπει να ορίσετε ένα πρότυπο δείκτη με ID στοιχείου &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Δημιουργία δείκτη από κόμβο περιήγησης</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Επιλογή</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Δρομέας επιλογής.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;Περιέκτης</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Σχεδίαση περιέκτη.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Ορθογώνιο</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Σχεδίαση ορθογωνίου.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Κείμενο</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Σχεδίαση πεδίου κειμένου.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>Εικόν&amp;α</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Προσθήκη εικόνας.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>Κο&amp;υμπί</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Προσθήκη κουμπιού.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Προσθήκη κλιμακώσιμων διανυσματικών γραφικών.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Προσθήκη στοιχείου Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>Ε&amp;ξωτερικό</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Προσθήκη εξωτερικής εικόνας ή SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Προσθήκη προτύπου hotspot.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Πάνω άκρες</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Κατακόρυφα κέντρα</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Κάτω άκρες</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Αριστερές άκρες</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Οριζόντια κέντρα</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Δεξιές άκρες</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Πέρασμα ποντικιού</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Επιλεγμένο</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>Στοι&amp;χεία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Δημιουργία νέου κελύφους.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Άν&amp;οιγμα...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Εισαγωγή κελύφους...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Εξαγωγή κελύφους ως...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Πρόσφατα αρχεία</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Αποκοπή των περιεχομένων της τρέχουσας επιλογής στο πρόχειρο.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Αντιγραφή των περιεχομένων της τρέχουσας επιλογής στο πρόχειρο.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Επικόλληση των περιεχομένων του πρόχειρου στην τρέχουσα επιλογή.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Κλείδωμα/ξεκλείδωμα επιλεγμένων αντικειμένων στον επεξεργαστή.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Αποεπιλογή</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Προσκόλληση στο πλέγμα</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Προσκόλληση στους οδηγούς</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Επανασύνδεση προβολής δέντρου</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Αποσύνδεση προβολής δέντρου</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Επανασύνδεση προβολής ιδιοτήτων</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Αποσύνδεση προβολής ιδιοτήτων</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Συμπαγής προβολή δέντρου</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Μεμονωμένη λειτουργία ιδιοτήτων</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Εμφάνιση ενεργειών</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Εμφάνιση τροποποιητών</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Ζωντανή προεπισκόπηση</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Προσθήκη ήχου...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Προσθήκη της προεπιλεγμένης γραμμής φόρτωσης στο τρέχον κέλυφος.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Ζουμ:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Προβολή δέντρου</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Προβολή ιδιοτήτων</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Κλείσιμο του επεξεργαστή κελύφους.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Σφάλμα κατά την εγγραφή του αρχείου &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Κέλυφος</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Το κέλυφος ανοίγει χωρίς τα μέρη που δεν μπορούν να διαβαστούν.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Δημιουργία droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Παράμετροι προβολής</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Δεδομένα χρήστη</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Αποθήκευση τιμών στα αρχεία έργου</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Χωρίς δημιουργία εξόδου</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Μεταφορά του Spinforge στο προσκήνιο</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Ερώτηση:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Δημιουργία...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Όνομα droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Το droplet &apos;%1&apos; υπάρχει ήδη! Επιλέξτε διαφορετικό όνομα.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Σφάλμα κατά τη δημιουργία του droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Νομικά</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Αναθεώρηση</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Βοήθεια:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Σελίδα βοήθειας</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Ιστός:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>Ηλ. ταχυδρομείο:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Έργο</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Περιστρεφόμενη βάση</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Έλεγχος κάμερας/περιστρεφόμενης βάσης</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Λήψη</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Δοκιμαστική λήψη.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Εναλλαγή &amp;ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Ενεργοποίηση/απενεργοποίηση ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>Επανά&amp;ληψη</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Επανάληψη λήψης της τρέχουσας εικόνας.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Στήλη: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Γραμμή: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Κατάσταση: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Ζουμ: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Περιστροφή εικόνων:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Λειτουργία προβολής:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Φωτεινά σημεία</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Σκιές</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Αποσύνδεση προεπισκόπησης</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Αποσύνδεση της ζωντανής προβολής σε αιωρούμενο παράθυρο.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Σύνδεση κάμερας</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Σύνδεση περιστρεφόμενης βάσης</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Περιστρεφόμενη βάση:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Επεξεργασία δεδομένων χρήστη</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Αρχείο έργου:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Νέο έργο</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Αριθμημένοι φάκελοι</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Επιλέγει αυτόματα όνομα φακέλου.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Πρότυπο:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Διαδρομή εικόνων</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Διαδρομή εικόνων:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Γραμμές:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Καταστάσεις:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Στήλες:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Διαστάσεις:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Λήψη:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Γραμμή:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Περισσότερες επιλογές</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Σκανδάλη</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Σκανδάλη:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Καθυστέρηση πριν τη σκανδάλη:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Καθυστέρηση μετά τη σκανδάλη:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Πηγή εικόνων</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Φάκελος παρακολούθησης</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Φάκελος παρακολούθησης:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Φάκελος παρακολούθησης για εικόνες εισόδου</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Αποθήκευση:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Λήψη στη μνήμη RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Μεταφόρτωση:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Εναλλάξ</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Μετονομασία αρχείων εικόνας:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Μοτίβο:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Πηγή εικόνων:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Πρόγραμμα έκθεσης:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Διάφραγμα (F):</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Κλείστρο:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Ισορροπία λευκού:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Μορφή εικόνας:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Ρύθμιση περιστρεφόμενης βάσης</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Αποσύνδεση του ελέγχου βάσης σε αιωρούμενο παράθυρο.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Έλεγχος βάσης</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Έναρξη λήψης</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Έναρξη γρήγορης λήψης</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Ένα βήμα</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Ματαίωση λήψης</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Μέγεθος εικόνας:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Επανασύνδεση προεπισκόπησης</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Σύνδεση της ζωντανής προβολής στο κύριο παράθυρο.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Σύνδεση του ελέγχου βάσης στο κύριο παράθυρο.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;προεπιλογή&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Μπορείτε επίσης να χρησιμοποιήσετε πεδία δεδομένων χρήστη όπως title ή author (όλα με πεζά).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Λιγότερες επιλογές</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Κατάσταση %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Δεν έχει συνδεθεί κάμερα!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Δεν έχει συνδεθεί περιστρεφόμενη βάση!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Επιλέξτε πρώτα τη διαδρομή εικόνων.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>Στη λειτουργία γρήγορης λήψης η κάμερα ενεργοποιείται από την περιστρεφόμενη βάση.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Βεβαιωθείτε ότι υπάρχει σύνδεση σκανδάλης από τη βάση προς την κάμερα!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Αποσύνδεση κάμερας</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Αποσύνδεση περιστρεφόμενης βάσης</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Δεν βρέθηκε κάμερα. Συνδέστε μια κάμερα μέσω USB και ενεργοποιήστε την.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κατακόρυφα</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Εικονοστοιχεία</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Κατοπτρικά</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Έργο</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Καθολικό</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Θέση:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Διαγραφή όλων των τροποποιητών</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Διαγραφή όλων των ενεργειών</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>Η έξοδος δεν έχει όνομα αρχείου.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Δεν είναι δυνατή η κωδικοποίηση της εικόνας hotspot &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η φόρτωση του κελύφους &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>Η έξοδος δεν γράφεται: το κέλυφος &apos;%1&apos; δεν μπορεί να διαβαστεί ολόκληρο.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Δεν είναι δυνατή η ανάγνωση από το αρχείο &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Οι εικόνες δεν έχουν μέγεθος: το ορθογώνιο περικοπής είναι κενό.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>Το παράθυρο αναπαραγωγής δεν έχει μέγεθος.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Οι δημοσιευμένες εικόνες δεν θα είχαν μέγεθος.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>Η έξοδος δεν γράφεται: το παράθυρο αναπαραγωγής των %1 x %2 pixel είναι πολύ μεγάλο. Οι εικόνες δημιουργούνται στο μέγεθος του παραθύρου και μια πλευρά μπορεί να έχει το πολύ %3 pixel.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Η έξοδος δεν γράφεται: το πλάτος του παραθύρου αναπαραγωγής, &quot;%1&quot;, δεν είναι ακέραιος αριθμός pixel από 1 έως %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Η έξοδος δεν γράφεται: το ύψος του παραθύρου αναπαραγωγής, &quot;%1&quot;, δεν είναι ακέραιος αριθμός pixel από 1 έως %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>Η έξοδος δεν γράφεται: οι εικόνες της θα ήταν %1 x %2 pixel· μια πλευρά μπορεί να έχει το πολύ %3 pixel.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Η εξαγωγή ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Διαίρεση εικόνων σε πλακίδια</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Η ταινία δεν γράφεται: δεν είναι δυνατή η ανάγνωση μιας εικόνας.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή των εικόνων της ταινίας: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Το κείμενο κελύφους &quot;%1&quot; διακόπηκε: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Το κέλυφος δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του κελύφους &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Δημιουργία εξόδου Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Η έξοδος δεν έχει όνομα αρχείου.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του προτύπου προγράμματος αναπαραγωγής Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Οι δημοσιευμένες εικόνες δεν θα είχαν μέγεθος.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Εγγραφή αρχείου</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Δεν είναι δυνατή η δημιουργία ενός μέρους της ταινίας.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Εικονοστοιχεία</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Ποσοστό</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Εξαγωγή hotspot</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Ένα μοτίβο ακολουθίας είναι μια έκφραση σεναρίου που υπολογίζεται μία φορά για κάθε θέση του πλέγματος· η τιμή του είναι το όνομα αρχείου της εικόνας αυτής της θέσης, σχετικά με τον φάκελο εισόδου. Σε κάθε υπολογισμό ορίζονται αυτά τα ονόματα:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>η θέση στο πλέγμα, καθεμία μετρημένη από το 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>το μέγεθος του πλέγματος</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>το &lt;code&gt;text&lt;/code&gt; συμπληρωμένο αριστερά με &lt;code&gt;fill&lt;/code&gt; (κενό αν παραλειφθεί) έως &lt;code&gt;width&lt;/code&gt; χαρακτήρες· το &lt;code&gt;fill&lt;/code&gt; είναι η ίδια συνάρτηση</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>το ίδιο, με συμπλήρωση δεξιά</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>τα μεταδεδομένα του έργου, όπου είναι γνωστά</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Παραδείγματα για πλέγμα 36 στηλών και 2 σειρών:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Στήλη %1, σειρά %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Το παράθυρο Είσοδος δείχνει, καθώς πληκτρολογείτε, τα ονόματα που δίνει το μοτίβο για την πρώτη και την τελευταία θέση. Ένα μοτίβο που διαρκεί πολύ ή δεν δίνει κείμενο δείχνει ένα μήνυμα σφάλματος αντί για όνομα.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>el</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Ένα έργο τοποθετεί τις φωτογραφίες ενός αντικειμένου σε πλέγμα: οι στήλες είναι οι θέσεις γύρω από το αντικείμενο, οι σειρές τα υψόμετρα λήψης, οι καταστάσεις παραλλαγές του αντικειμένου. Όλα τα υπόλοιπα της ταινίας (επεξεργασία, παράμετροι προβολής, μεταδεδομένα, hotspot και έξοδοι) αποθηκεύονται στο αρχείο έργου (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Είσοδος</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Μοτίβα ακολουθίας</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Αρίθμηση θέσεων</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Σχεδίαση μασκών και hotspot</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Έλεγχοι για ενημερώσεις</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>Στο παράθυρο Είσοδος επιλέγετε από πού προέρχονται οι εικόνες:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Μεμονωμένες εικόνες&lt;/b&gt;: οι εικόνες προστίθενται και τακτοποιούνται στο παράθυρο Φωτεινή τράπεζα (Είσοδος › Άνοιγμα φωτεινής τράπεζας ή το κουμπί Φωτεινή τράπεζα του κύριου παραθύρου).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Ακολουθία εικόνων&lt;/b&gt;: οι εικόνες ενός φακέλου των οποίων τα ονόματα αρχείων ακολουθούν ένα μοτίβο· κάθε θέση του πλέγματος παίρνει το όνομα που της δίνει το μοτίβο.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Οι στήλες, οι σειρές και οι καταστάσεις μετρώνται από το 0 όπου εμφανίζεται μια θέση: στην προεπισκόπηση του μοτίβου στο παράθυρο Είσοδος, στις συμβουλές οθόνης της φωτεινής τράπεζας και στη λίστα καταστάσεών της.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Τα πολύγωνα μασκών (Επεξεργασία εικόνας, Μάσκες) και τα πολύγωνα και σημεία hotspot (Επεξεργαστής hotspot) ξεκινούν με &lt;b&gt;διπλό κλικ&lt;/b&gt; στην εικόνα. Οι υπόλοιπες κορυφές ενός πολυγώνου ακολουθούν με απλά κλικ· ένα δεξί κλικ το ολοκληρώνει.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Βοήθεια › Έλεγχος για ενημερώσεις διαβάζει μια ροή ενημερώσεων (μια διεύθυνση HTTPS). Από προεπιλογή δεν έχει οριστεί ροή, οπότε κανένας έλεγχος δεν γίνεται από μόνος του. Για να χρησιμοποιήσετε μία, γράψτε τη διεύθυνσή της ως &lt;code&gt;url&lt;/code&gt; στην ενότητα &lt;code&gt;[versioncheck]&lt;/code&gt; του αρχείου ρυθμίσεων του προγράμματος, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>η διεύθυνση HTTPS της ροής</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Χωρίς παράθυρο, το πρόγραμμα δημιουργεί τις εξόδους ενός αρχείου έργου ή ενός φακέλου εικόνων που τοποθετείται σε ένα έργο προτύπου:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>επιλογές</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>φάκελος-εικόνων</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>εμφάνιση πρώτα του διαλόγου επεξεργασίας εικόνας, παραμέτρων προβολής ή δεδομένων χρήστη</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>εγγραφή του αρχείου έργου στον φάκελο εικόνων</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>καμία δημιουργία εξόδων</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>να επιτρέπεται η εγγραφή εξόδων έξω από τον φάκελο του έργου· χωρίς αυτή, μια τέτοια έξοδος απορρίπτεται</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>καταγραφή στο spinforge.log στον τρέχοντα φάκελο</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Μια εξαγωγή δεν αντικαθιστά ποτέ ένα αρχείο που διαβάζει το έργο (τις εικόνες του, το αρχείο έργου, τις μάσκες hotspot, το κέλυφος ή το πρότυπο σελίδας).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Μαζική εξαγωγή</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Περιοχή</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Σημείο</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Πολύγωνο</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>ID κελύφους</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Στόχος</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Σημείο</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Πολύγωνο</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Περιοχή</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της εικόνας hotspot &apos;%1&apos;. Διατηρείται ως έχει, εκτός αν ζωγραφίσετε σε αυτή την εικόνα.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>Η εικόνα hotspot &apos;%1&apos; είναι %2 x %3 εικονοστοιχεία, η εικόνα %4 x %5. Εμφανίζεται το κοινό τμήμα· το αρχείο διατηρείται ως έχει, εκτός αν ζωγραφίσετε σε αυτή την εικόνα.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Το όνομα αρχείου &apos;%1&apos; βγαίνει έξω από τον φάκελο εξόδου.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>Η σελίδα και τα αρχεία της θα ήταν μεγαλύτερα από %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Μια εικόνα προεπισκόπησης %1 x %2 εικονοστοιχείων είναι πολύ μεγάλη: καμία πλευρά δεν επιτρέπεται να ξεπερνά τα %3 εικονοστοιχεία.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(μια τιμή χωρίς κείμενο)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Το πρότυπο θα δημιουργούσε περισσότερα από %1 αρχεία.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Το πρότυπο θα πρόσθετε περισσότερα από %1 αρχεία.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Οποιοδήποτε αρχείο (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Χρώμα κειμένου</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Πλήρης οθόνη χωρίς περίγραμμα</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Εφεδρικό πρόγραμμα αναπαραγωγής Flash</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Ταινία αντικειμένου Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Αντικείμενο Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Προτίμηση Flash όταν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Εμφάνιση πίνακα δεδομένων χρήστη</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Συμπερίληψη πίνακα δεδομένων χρήστη</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Χρώμα περιγράμματος πίνακα</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Χρώμα κειμένου πίνακα</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Χρώμα φόντου πίνακα</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Ενσωματωμένο XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Δημιουργία δηλωτικού κρυφής μνήμης HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Προηγμένες επιλογές:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Ενεργοποίηση διεπαφής JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Πακέτο Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Όλα τα αρχεία της εξόδου σε ένα αρχείο πακέτου, για τον ενσωματωμένο διακομιστή web και για διαμοιρασμό.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Εμφάνιση χειριστηρίου QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Χρήση DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Ο ήχος παίζει στο δικό της πρόγραμμα αναπαραγωγής ήχου της σελίδας.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Ενσωμάτωση αρχείου ήχου</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Αρχείο ήχου</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Τίτλος ήχου</translation>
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
        <translation>Δεν υπάρχει κέλυφος για δημιουργία.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αυτών των αρχείων κελύφους: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Ο φάκελος εικόνων του κελύφους &quot;%1&quot; πρέπει να είναι φάκελος σχετικός με το σενάριο του κελύφους.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Επαναφορά επιπέδων.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Ισορροπία λευκού</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Θερμ.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Απόχρ.:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Επιλογή ουδέτερου χρώματος.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>Εξαγωγή %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Επεξεργασία εικόνας %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Παράμετροι προβολής %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Δεδομένα χρήστη %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Δημιουργία νέου έργου.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Άνοιγμα έργου.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Επιλογή χρώματος μάσκας από την εικόνα.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Ομαλοποίηση άκρων:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Μάσκα από περίγραμμα</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Ενεργό πολύγωνο</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Επαναχρησιμοποίηση σε όλες τις στήλες</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Επαναχρησιμοποίηση σε όλες τις γραμμές</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Επαναχρησιμοποίηση σε όλες τις καταστάσεις</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Αντιγραφή μάσκας σε όλες τις στήλες.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Αντιγραφή μάσκας σε όλες τις γραμμές.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Αντιγραφή μάσκας σε όλες τις καταστάσεις.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Θα δημιουργηθεί αντίγραφο της μάσκας σε κάθε στήλη.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Θα δημιουργηθεί αντίγραφο της μάσκας σε κάθε γραμμή.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Θα δημιουργηθεί αντίγραφο της μάσκας σε κάθε κατάσταση.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Αντιγραφή μάσκας</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Είστε σίγουροι;</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Κάντε διπλό κλικ στην εικόνα για να ξεκινήσετε ένα πολύγωνο, κλικ για να προσθέσετε γωνίες και δεξί κλικ για να το ολοκληρώσετε.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Ρυθμίσεις τροποποιητή</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Τροποποιητής</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Στόχος:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Πηγή:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Συντελεστής:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Μετατόπιση:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Τροποποιητής</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Στόχος</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Συντελεστής</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Μετατόπιση</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Επανάληψη λήψης</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Η επανάληψη λήψης δεν είναι δυνατή!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Εμφάνιση στο παράθυρο προεπισκόπησης</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Σύρσιμο/Κύλιση</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Απόλυτο</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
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
        <translation>Πλάτος εικόνας: %1, Flash %2</translation>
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
        <translation>Πλάτος εικόνας: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Μεμονωμένες εικόνες</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Λωρίδα εικόνων</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Ακολουθία εικόνων</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Αρχείο: %1
Μέγεθος: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Στήλη %1, Γραμμή %2, Κατάσταση %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Αντιστροφή σειράς</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Ταξινόμηση κατά όνομα αρχείου</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Μετακίνηση εικόνων</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Αναζήτηση εικόνων</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Προσθήκη εικόνων</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n αρχείο δεν είναι εικόνα και παραλείφθηκε:
%1</numerusform>
            <numerusform>%n αρχεία δεν είναι εικόνες και παραλείφθηκαν:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Φωτεινή τράπεζα</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n εικόνα δεν ήταν δυνατό να διαβαστεί και εμφανίζεται ως σύμβολο κράτησης θέσης:
%1</numerusform>
            <numerusform>%n εικόνες δεν ήταν δυνατό να διαβαστούν και εμφανίζονται ως σύμβολα κράτησης θέσης:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Αφαίρεση εικόνων</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Δημιουργία νέου έργου.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Άν&amp;οιγμα...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Άνοιγμα έργου.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Αποθήκευση έργου.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Αποθήκευση έργου με διαφορετικό όνομα.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Αποθήκευση ως προεπιλογή</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Αποθήκευση των τρεχουσών ρυθμίσεων ως προεπιλογή.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Επαναφορά των τρεχουσών προεπιλεγμένων ρυθμίσεων στις προεπιλογές του συστήματος.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Αποθήκευση ως droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Αποθήκευση ως droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Αποθήκευση ως πρότυπο...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Βοήθεια online</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Επεξεργαστής κελύφους...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Εκκίνηση του επεξεργαστή κελύφους.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Ενσωματωμένος διακομιστής ιστού...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Εμφάνιση του παραθύρου του ενσωματωμένου διακομιστή ιστού.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Έλεγχος κάμερας/περιστρεφόμενης βάσης...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Εμφάνιση του παραθύρου ελέγχου κάμερας και περιστρεφόμενης βάσης.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Πρόσφατα αρχεία</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Νέο από πρότυπο</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ε&amp;ργαλεία</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Ενημέρωση έργου</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Αρχείο έργου %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Αρχείο έργου Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Εκκαθάριση μενού</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>νέο_έργο</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Αποθήκευση αρχείου έργου %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Μη αποθηκευμένες αλλαγές</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Αποθήκευση αλλαγών;</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Επαναφορά προεπιλεγμένων ρυθμίσεων</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Θέλετε πράγματι να επαναφέρετε τις προεπιλεγμένες ρυθμίσεις σας στις προεπιλογές του συστήματος;</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Αποθήκευση ως πρότυπο</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Όνομα προτύπου</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Ένα όνομα προτύπου δεν μπορεί να περιέχει &quot;/&quot; ή να ξεκινά με &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>Το &apos;%1&apos; υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Το έργο πρέπει να αποθηκευτεί πριν από την εξαγωγή του πρώτου αρχείου.
Ο κατάλογος του έργου χρησιμοποιείται ως βάση για όλα τα εξαγόμενα αρχεία.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Δημιουργία όλων</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Θα αναδημιουργηθούν και θα αντικατασταθούν όλα τα αρχεία εξόδου! Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Δημιουργία αρχείου %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Είσοδος</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Λήψη εισόδου</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Επιλογή εισόδου</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Επιλογή μορφής εισόδου και εικόνων.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Φωτεινή τράπεζα</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Άνοιγμα της φωτεινής τράπεζας για προσθήκη και αναδιάταξη εικόνων.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Επεξεργασία εικόνων</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Περικοπή και επεξεργασία εικόνων.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Μετατροπή εικόνων και δημιουργία νέου έργου.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Παράμετροι προβολής</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Αλλαγή παραμέτρων προβολής και προεπιλεγμένης προβολής.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Δεδομένα χρήστη</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Αλλαγή πεδίων δεδομένων χρήστη (πληροφορίες που προστίθενται στο αρχείο εξόδου).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Αλλαγή/Προσθήκη hotspot.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Νέα μορφή εξόδου:</translation>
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
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Προσθήκη νέας μορφής εξόδου.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Άνοιγμα μετά τη δημιουργία</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Δημιουργία όλων των αρχείων εξόδου.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Αρχική στήλη</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Αρχική γραμμή</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Αρχική κατάσταση</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Δημιουργός</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Ημερομηνία/Ώρα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>Ορίστηκαν %L1 hotspot</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Αρχείο έργου</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Διαστάσεις</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 στήλες, %L2 γραμμές</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Άνοιγμα του ελέγχου κάμερας και περιστρεφόμενης βάσης.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Κλείσιμο του παραθύρου αυτού του έργου.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Κλείσιμο όλων των παραθύρων και έξοδος.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Βοήθεια online</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της σελίδας βοήθειας στον φάκελο δεδομένων του προγράμματος.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Δεν είναι δυνατή η φόρτωση του έργου &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Δημιουργία εξόδου</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>Η έξοδος γράφεται έξω από τον φάκελο του έργου &apos;%1&apos;, στο:
%2

Τα αρχεία εκεί με τα ονόματα της εξόδου αντικαθίστανται. Εγγραφή εκεί;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Δεν είναι δυνατό να ανοιχτεί το &apos;%1&apos;: δεν υπάρχει τέτοιο αρχείο ή φάκελος.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Βρέθηκε %n πρόβλημα. Τα πρώτα %1:</numerusform>
            <numerusform>Βρέθηκαν %n προβλήματα. Τα πρώτα %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Οι έξοδοι ενός είδους που αυτό το πρόγραμμα δεν γνωρίζει διατηρούνται στο αρχείο έργου, αλλά δεν εμφανίζονται ούτε δημιουργούνται: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Δημιουργία αρχείου εξόδου</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Άνοιγμα αρχείου εξόδου</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Αφαίρεση μορφής εξόδου</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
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
        <translation>Αρχείο: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Να δημιουργηθεί τώρα το αρχείο εξόδου &apos;%1&apos;;</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Το έργο πρέπει να αποθηκευτεί πριν από την εξαγωγή του πρώτου αρχείου.
Ο κατάλογος του έργου χρησιμοποιείται ως βάση για όλα τα εξαγόμενα αρχεία.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Δημιουργία εξόδου</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Το αρχείο &apos;%1&apos; θα αναδημιουργηθεί και θα αντικατασταθεί! Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>αυτόματο</translation>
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
        <translation>Πλάτος εικόνας: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Μέγεθος πλακιδίου επιπέδου:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Όνομα αρχείου:</translation>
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
        <translation>Δημιουργία αρχείων</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Επικάλυψη:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Επικάλυψη 1 εικονοστοιχείου</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Προσθήκη επικάλυψης ενός εικονοστοιχείου στα πλακίδια ώστε να αποφεύγονται ορατές ραφές.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Μνήμη ακατέργαστων εικόνων:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Μνήμη bitmap:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Μέγεθος ουράς λήψης:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Μέγεθος ουράς αποκωδικοποίησης:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Επίπεδα</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Ενσωμάτωση</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Φόρτωση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Αποκωδικοποίηση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Προσωρινή αποθήκευση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Προσθήκη νέου επιπέδου.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Αφαίρεση επιπέδου.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Προσθήκη επιπέδων</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Αυτόματη προσθήκη επιπέδων;</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Δεν υπάρχει αρκετή μνήμη</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Δεν υπάρχει σύνθετη εικόνα. Αποθηκεύστε με &apos;Maximize Compatibility&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Πάντα κρυφά</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Πάντα ορατά</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Εμφάνιση τρέχοντος</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Εμφάνιση όλων</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ανενεργό</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Πήγαινε-έλα</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Μία περιστροφή</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Atoms QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή της ταινίας &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: Κομμάτι εικόνων</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Η ταινία &apos;%1&apos; δεν γράφεται: δεν είναι δυνατή η ανάγνωση μιας εικόνας.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: Κομμάτι hotspot</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: Εγγραφή αρχείου</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>η κεφαλίδα της ταινίας είναι μεγαλύτερη από %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>η συμπιεσμένη κεφαλίδα της ταινίας δεν μπορεί να αποσυμπιεστεί</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>το αρχείο τελειώνει μέσα σε ένα atom πριν από οποιαδήποτε κεφαλίδα ταινίας</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>το αρχείο δεν περιέχει κεφαλίδα ταινίας</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>η ταινία δεν έχει κομμάτια αντικειμένου QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>η περιγραφή αντικειμένου λείπει ή δεν είναι αναγνώσιμη</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>η κεφαλίδα της ταινίας είναι κομμένη</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>δεν έχει κομμάτι εικόνων</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>η περιγραφή αντικειμένου δίνει πλέγμα %1 x %2 x %3 εικόνων</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n εικόνα βρίσκεται μετά το τέλος του αρχείου· το αρχείο είναι κομμένο</numerusform>
            <numerusform>%n εικόνες βρίσκονται μετά το τέλος του αρχείου· το αρχείο είναι κομμένο</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>η περιγραφή αντικειμένου και ο χρονισμός δίνουν %1 x %2 x %3 όψεις x %4 καρέ, αλλά το κομμάτι εικόνων περιέχει %5 εικόνες</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Με παράθυρο</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Χωρίς περίγραμμα</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Ακριβής προσαρμογή</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Εμφάνιση όλων</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κατακόρυφα</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Στήλη %1, Γραμμή %2, Κατάσταση %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Στήλη %1, Γραμμή %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Για λεπτομερή περιγραφή διαβάστε τη &lt;a href=&quot;%1&quot;&gt;σελίδα βοήθειας&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Επαναφορά παραμέτρων όξυνσης.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Ποσότητα:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Ακτίνα:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>εικονοστοιχεία</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Κατώφλι:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>επίπεδα</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Το αρχείο %1 δεν είναι αρχείο κελύφους: δεν περιέχει skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Σφάλμα: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Σφάλμα: %1
Γραμμή %2, Στήλη %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εικόνας &quot;%1&quot; του στοιχείου &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Η μηχανή ιστού που εκτελεί την προεπισκόπηση σταμάτησε (κωδικός εξόδου %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>Η προεπισκόπηση δεν έχει φάκελο για τα αρχεία της: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του σεναρίου αναπαραγωγής στο %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Ζωντανή προεπισκόπηση</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του κελύφους: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της σελίδας προεπισκόπησης: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Στροφή αριστερά</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Στροφή δεξιά</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Κλίση πάνω</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Κλίση κάτω</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Μετάβαση σε URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Άνοιγμα επόμενου πανοράματος</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Προεπιλεγμένη προβολή</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Μετάβαση στην προεπιλεγμένη προβολή</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Μετάβαση σε προβολή</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Εναλλαγή πλήρους οθόνης</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Είσοδος σε πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Ορισμός θέσης στοιχείου</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Αλλαγή θέσης στοιχείου</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Εναλλαγή θέσης στοιχείου</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Ορισμός σχετικής θέσης</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Αλλαγή σχετικής θέσης</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Ορισμός γωνίας στοιχείου</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Αλλαγή γωνίας στοιχείου</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Εναλλαγή γωνίας στοιχείου</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Έναρξη αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Διακοπή αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Εναλλαγή αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Ορισμός κλίμακας στοιχείου</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Αλλαγή κλίμακας στοιχείου</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Εναλλαγή κλίμακας στοιχείου</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Ορισμός άλφα στοιχείου</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Αλλαγή άλφα στοιχείου</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Εναλλαγή άλφα στοιχείου</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Απόκρυψη στοιχείου</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Εμφάνιση στοιχείου</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Διακοπή βίντεο</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Παύση βίντεο</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Βίντεο εμπρός</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Βίντεο πίσω</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Εναλλαγή ορατότητας στοιχείου</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Πρόκληση κλικ</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Ορισμός κειμένου</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Αναπαραγωγή πολυμέσων</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Διακοπή πολυμέσων</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Παύση πολυμέσων</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Αναπαραγωγή/Παύση πολυμέσων</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Ενεργοποίηση πολυμέσων</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Ορισμός έντασης</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Αλλαγή έντασης</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Αλλαγή κατάστασης προβολής</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Αλλαγή λειτουργίας προβολέα</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Αλλαγή λειτουργίας πολυγώνων</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Αρχικοποίηση</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Αρχικοποίηση προβολέα</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Κλικ ποντικιού</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Διπλό κλικ ποντικιού</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Πατημένο</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Πάτημα ποντικιού</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Άφεση ποντικιού</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Είσοδος ποντικιού</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Έξοδος ποντικιού</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Πέρασμα ποντικιού</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Φορτώθηκε</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Φορτώθηκαν τα επίπεδα</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Επαναφόρτωση επιπέδων</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Είσοδος σε πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Κλίμακα</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Κλίμακα X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Κλίμακα Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Μετακίνηση X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Μετακίνηση Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Οριζόντια στροφή</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Οριζόντια στροφή βορρά</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Pan)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Κλίση</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Tilt)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Οπτικό πεδίο</translation>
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
        <translation>Ποντίκι X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Ποντίκι Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Καμβάς</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Περιέκτης</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Εικόνα SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Αρχείο SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Εξωτερική εικόνα</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Πρότυπο hotspot</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Δείκτης κόμβου</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Τροποποιητές</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Πλέγμα:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Πάνω:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Αριστερά:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Δεξιά:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Κάτω:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Αυτό το ID έχει ήδη αποδοθεί σε άλλο στοιχείο!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Άγκυρα:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Κλιμάκωση:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Κέντρο:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Ορατό:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Άλφα:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Δρομέας χεριού:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID διαμεσολαβητή hotspot:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Περιορισμός εξόδου:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Να μη χρησιμοποιείται στο Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Να μη χρησιμοποιείται στο HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Επανάληψη:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Μεταφόρτωση:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Εξαγωγή στο πρώτο καρέ</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Κανονικό:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Εικόνα:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Αλλαγή εικόνας</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Αλλαγή αρχείου SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Αρχεία SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Αλλαγή εικόνας SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Αρχεία SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Μέγεθος: %L1kb</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Αλλαγή...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Μάσκα:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Φόντο:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Ενεργό:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Περίγραμμα:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Ακτίνα:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Κείμενο:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Στοίχιση:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Πλήρης στοίχιση</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Αναδίπλωση λέξεων</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Αυτόματο μέγεθος</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Γραμμή κύλισης</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Αξιολόγηση</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Μετατροπή σε κουμπί</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Πέρασμα ποντικιού:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Επιλεγμένο:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Μορφή:</translation>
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
        <translation>JPEG με άλφα</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>χαμηλή</translation>
    </message>
    <message>
        <source>high</source>
        <translation>υψηλή</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Φόρτωση:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Αποφόρτωση SWF κατά την απόκρυψη</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Εξωτερικό URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>Τρισδιάστατη παραμόρφωση:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>Τρισδιάστατη απόσταση:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Κόμβος/Ετικέτα περιήγησης:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Κλώνος ως κανονικό:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Κλώνος ως ενεργό:</translation>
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
        <translation>Ήχοι</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Επίπεδο: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Ξεκλείδωμα στον επεξεργαστή</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Κλείδωμα στον επεξεργαστή</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Επικόλληση ενέργειας</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Επικόλληση ενεργειών</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Επικόλληση τροποποιητή</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Επικόλληση τροποποιητών</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Επικόλληση στοιχείου</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Επικόλληση στοιχείων</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Διαγραφή όλων των ενεργειών</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Διαγραφή όλων των τροποποιητών</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Αρχείο έργου %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Εμφάνιση στη διαχείριση αρχείων</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Άνοιγμα στο Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Ένα επίπεδο πλακιδίων δεν έχει πλάτος.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>Το μέγεθος πλακιδίου επιπέδου πρέπει να είναι τουλάχιστον 1 εικονοστοιχείο.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Τα πλακίδια του &apos;%1&apos; δεν γράφονται: δεν είναι δυνατή η ανάγνωση της εικόνας. Τα πλακίδια που γράφτηκαν πριν παραμένουν.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Δεν είναι δυνατή η κωδικοποίηση του πλακιδίου.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του πλακιδίου &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Το επίπεδο πλακιδίων πλάτους %1 pixel θα είχε %1 x %2 pixel, πάνω από %3 MB pixel· επιλέξτε στενότερο επίπεδο.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Μεμονωμένη μετατόπιση</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Αφαίρεση ταλάντωσης</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Εικόνα αγκύρωσης:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Κύρια μετατόπιση:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Δευτερεύουσα μετατόπιση:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Μετατόπιση γραμμής</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Άλφα βοηθού:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Προσθήκη ήχου</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή όλων των εικόνων του κελύφους.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Το μέλος ZIP &quot;%1&quot; είναι κατεστραμμένο (αναντιστοιχία CRC).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>Το αρχείο συμπίεσης έχει %1 μέλη· ένα αρχείο ZIP χωράει έως %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Το αρχείο συμπίεσης είναι μεγαλύτερο από 4 GiB, περισσότερο από όσο χωράει ένα αρχείο ZIP.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Το αρχείο συμπίεσης χρησιμοποιεί επεκτάσεις ZIP64, οι οποίες δεν υποστηρίζονται.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>Ο κατάλογος του αρχείου ZIP είναι κατεστραμμένος.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Το αρχείο δεν είναι αρχείο ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>Το αρχείο ZIP είναι κατεστραμμένο στο byte %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>Το αρχείο ZIP είναι κομμένο.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>Το αρχείο ZIP είναι κομμένο: ο κατάλογός του λείπει.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Το μέλος ZIP &quot;%1&quot; έχει μη ασφαλές όνομα και παραλείφθηκε.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>Το αρχείο ZIP είναι κομμένο στο μέλος &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Το μέλος ZIP &quot;%1&quot; χρησιμοποιεί τη μέθοδο συμπίεσης %2, η οποία δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Το μέλος ZIP &quot;%1&quot; δηλώνει αδύνατο μέγεθος %2 byte.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>Το αρχείο ZIP αποσυμπιέζεται σε περισσότερα από %1 byte· το μέλος &quot;%2&quot; παραλείφθηκε.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>Το αρχείο ZIP αποσυμπιέζεται σε περισσότερα από %1 byte· το μέλος &quot;%2&quot; δεν αποσυμπιέστηκε.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Το μέλος ZIP &quot;%1&quot; αποσυμπιέζεται σε %2 byte, περισσότερα από τα %3 που επιτρέπονται· παραλείφθηκε.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Το όνομα &quot;%1&quot; δεν μπορεί να αποθηκευτεί σε αρχείο ZIP: περιέχει χαρακτήρες ελέγχου, αρχίζει με &quot;/&quot; ή με μονάδα δίσκου, ή ανεβαίνει επίπεδο με &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Τα συμπιεσμένα δεδομένα είναι κατεστραμμένα.</translation>
    </message>
</context>
</TS>
