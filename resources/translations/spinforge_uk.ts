<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>%1 версії %2 уже доступний.</translation>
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
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новий</translation>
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
    <name>ObjectMainWindow</name>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>No project open</source>
        <translation>Немає відкритого проєкту</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Файл проєкту %1 (*.sfgr)</translation>
    </message>
</context>
</TS>
