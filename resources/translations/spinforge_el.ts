<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Σφάλμα: %1</translation>
    </message>
</context>
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>LTR</source>
        <comment>Writing direction : LTR or RTL</comment>
        <translation>LTR</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation type="unfinished"></translation>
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
    <name>ObjectMainWindow</name>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>No project open</source>
        <translation>Κανένα ανοιχτό έργο</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Αρχείο έργου %1 (*.sfgr)</translation>
    </message>
</context>
</TS>
