<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Le nombre d&apos;images du dossier (%L1) ne correspond pas au nombre d&apos;images du projet (%L2) !</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Aucun projet modèle indiqué (-t &lt;projet&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Le projet « %1 » ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Veuillez indiquer un dossier contenant des images (%1) !</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>La conversion des films QuickTime VR n&apos;est pas disponible (%1).</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>L&apos;adresse de mise à jour doit utiliser HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Une nouvelle version de %1 est disponible !&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 version %2 est maintenant disponible.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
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
        <translation>Créer un droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Enregistrer les valeurs dans les fichiers de projet</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Ne pas générer de sortie</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Mettre Spinforge au premier plan</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Demander :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Nom du droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Le droplet « %1 » existe déjà ! Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Erreur lors de la création du droplet « %1 » !</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1 : cette boîte de dialogue n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportation de %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Traitement d&apos;image %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Paramètres d&apos;affichage %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Données utilisateur %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Créer un nouveau projet.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Ouvrir un projet.</translation>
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
        <translation>Aucun projet ouvert</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>La boîte de dialogue des préférences n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Fichier de projet %1 (*.sfgr)</translation>
    </message>
</context>
</TS>
