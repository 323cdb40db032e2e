<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Name*Date*Size*Orig. size*Ratio</source>
        <translation>Nom*Date*Compressé*Taille d&apos;origine*Gain</translation>
    </message>
    <message>
        <source>Cl~ose</source>
        <translation>~Fermer</translation>
    </message>
    <message>
        <source>Open an Archive</source>
        <translation>Ouvrir une archive</translation>
    </message>
    <message>
        <source>%1
is not a known archive type.</source>
        <translation>%1
n'est pas un type d'archive connu.</translation>
    </message>
    <message>
        <source>Getting file list...</source>
        <translation>Lecture de la liste des fichiers...</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Ajout des fichiers...</translation>
    </message>
    <message>
        <source>Moved %1 to the trash.</source>
        <translation>%1 a été mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1 was deleted for good: there is no trash for it.</source>
        <translation>%1 a été supprimé définitivement : il n'y a pas de corbeille pour lui.</translation>
    </message>
    <message>
        <source>Unable to delete %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Suppression des fichiers...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Extraction des fichiers...</translation>
    </message>
    <message>
        <source>Creating EXE file...</source>
        <translation>Création du fichier EXE...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Fichier</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>~New...</source>
        <translation>~Nouveau...</translation>
    </message>
    <message>
        <source>Create a new archive</source>
        <translation>Créer une nouvelle archive</translation>
    </message>
    <message>
        <source>Create a new archive file</source>
        <translation>Créer un nouveau fichier d'archive</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>~Ouvrir...</translation>
    </message>
    <message>
        <source>Open an archive file</source>
        <translation>Ouvrir un fichier d'archive</translation>
    </message>
    <message>
        <source>Open an existing archive</source>
        <translation>Ouvrir une archive existante</translation>
    </message>
    <message>
        <source>~Reload</source>
        <translation>~Recharger</translation>
    </message>
    <message>
        <source>List the archive again</source>
        <translation>Relister l'archive</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Fermer</translation>
    </message>
    <message>
        <source>Close the current file</source>
        <translation>Fermer le fichier courant</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Quitter</translation>
    </message>
    <message>
        <source>Exit Pelzor</source>
        <translation>Quitter Pelzor</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Quitter cette application</translation>
    </message>
    <message>
        <source>~Action</source>
        <translation>A~ction</translation>
    </message>
    <message>
        <source>Action menu</source>
        <translation>Menu Action</translation>
    </message>
    <message>
        <source>~Add files...</source>
        <translation>~Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Add files to the archive</source>
        <translation>Ajouter des fichiers à l'archive</translation>
    </message>
    <message>
        <source>Add file(s) to archive</source>
        <translation>Ajouter des fichiers à l'archive</translation>
    </message>
    <message>
        <source>~Delete files...</source>
        <translation>~Supprimer des fichiers...</translation>
    </message>
    <message>
        <source>Delete files from the archive</source>
        <translation>Supprimer des fichiers de l'archive</translation>
    </message>
    <message>
        <source>Delete file(s) from archive</source>
        <translation>Supprimer des fichiers de l'archive</translation>
    </message>
    <message>
        <source>~View...</source>
        <translation>~Visualiser...</translation>
    </message>
    <message>
        <source>View the selected file or files</source>
        <translation>Afficher le ou les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>View the selected file(s)</source>
        <translation>Afficher les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>~Extract...</source>
        <translation>~Extraire...</translation>
    </message>
    <message>
        <source>Extract files from the archive</source>
        <translation>Extraire des fichiers de l'archive</translation>
    </message>
    <message>
        <source>Extract the selected file(s)</source>
        <translation>Extraire les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Make EXE ~file</source>
        <translation>Créer un fichier E~XE</translation>
    </message>
    <message>
        <source>Create an .EXE file</source>
        <translation>Créer un fichier .EXE</translation>
    </message>
    <message>
        <source>~Select All</source>
        <translation>~Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect A~ll</source>
        <translation>Tout ~désélectionner</translation>
    </message>
    <message>
        <source>~Folder view</source>
        <translation>Vue par d~ossiers</translation>
    </message>
    <message>
        <source>Show one folder at a time or every entry in one list</source>
        <translation>Afficher un dossier à la fois ou toutes les entrées en une seule liste</translation>
    </message>
    <message>
        <source>Show the archive folder by folder</source>
        <translation>Afficher l'archive dossier par dossier</translation>
    </message>
    <message>
        <source>Filte~r by name...</source>
        <translation>Filt~rer par nom...</translation>
    </message>
    <message>
        <source>Show only the entries whose names hold a text</source>
        <translation>Afficher seulement les entrées dont le nom contient un texte</translation>
    </message>
    <message>
        <source>~Cancel</source>
        <translation>Ann~uler</translation>
    </message>
    <message>
        <source>Stop the running archiver</source>
        <translation>Arrêter l'archiveur en cours</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Options</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>~Settings...</source>
        <translation>~Paramètres...</translation>
    </message>
    <message>
        <source>View/change program settings</source>
        <translation>Voir/modifier les paramètres du programme</translation>
    </message>
    <message>
        <source>~Archivers...</source>
        <translation>Programmes d'~archivage...</translation>
    </message>
    <message>
        <source>Select archive programs</source>
        <translation>Choisir les programmes d'archivage</translation>
    </message>
    <message>
        <source>Archiver ~output...</source>
        <translation>~Sortie de l'archiveur...</translation>
    </message>
    <message>
        <source>Show the last command and what the archiver printed</source>
        <translation>Afficher la dernière commande et ce que l'archiveur a affiché</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Aide</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>~Introduction</source>
        <translation>~Introduction</translation>
    </message>
    <message>
        <source>View help on Pelzor</source>
        <translation>Afficher l'aide de Pelzor</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l'aide</translation>
    </message>
    <message>
        <source>~About...</source>
        <translation>À ~propos...</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>~Open</source>
        <translation>~Ouvrir</translation>
    </message>
    <message>
        <source>%1 archives cannot be added to here.</source>
        <translation>Impossible ici d'ajouter à des archives %1.</translation>
    </message>
    <message>
        <source>%1 archives cannot be deleted from here.</source>
        <translation>Impossible ici de supprimer dans des archives %1.</translation>
    </message>
    <message>
        <source>%1 archives cannot be made self-extracting here.</source>
        <translation>Impossible ici de rendre des archives %1 auto-extractibles.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Pas assez d'espace libre</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Specified extract directory not found. Create it?</source>
        <translation>Le dossier d'extraction indiqué est introuvable. Le créer ?</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to extract %2 to view.</source>
        <translation>Il n'y a pas assez d'espace libre dans %1 pour extraire %2 afin de l'afficher.</translation>
    </message>
    <message>
        <source>Archive file selected. spawning...</source>
        <translation>Fichier d'archive sélectionné, lancement...</translation>
    </message>
    <message>
        <source>Unable to start a new process to view '%1'.</source>
        <translation>Impossible de lancer un nouveau processus pour afficher « %1 ».</translation>
    </message>
    <message>
        <source>Unable to open viewer on '%1'.</source>
        <translation>Impossible d'ouvrir la visionneuse sur « %1 ».</translation>
    </message>
    <message>
        <source>Whoa!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>%1 is a program. Are you sure you want to just run it?</source>
        <translation>%1 est un programme. Voulez-vous vraiment simplement l'exécuter ?</translation>
    </message>
    <message>
        <source>Unable to view/edit %1.</source>
        <translation>Impossible d'afficher/modifier %1.</translation>
    </message>
    <message>
        <source>%1 is a directory and is not viewed.</source>
        <translation>%1 est un dossier et n'est pas affiché.</translation>
    </message>
    <message>
        <source>Unable to extract %1 to view.</source>
        <translation>Impossible d'extraire %1 pour l'afficher.</translation>
    </message>
    <message>
        <source>%1 is a link or a directory, not a file, and is not viewed.</source>
        <translation>%1 est un lien ou un dossier, pas un fichier, et n'est pas affiché.</translation>
    </message>
    <message>
        <source>Extracting '%1' to view...</source>
        <translation>Extraction de « %1 » pour l'afficher...</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 sur %n entrée</numerusform>
            <numerusform>%1 sur %n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n sélectionnée</numerusform>
            <numerusform>, %n sélectionnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing: %n entries so far</source>
        <translation>
            <numerusform>Liste : %n entrée jusqu’ici</numerusform>
            <numerusform>Liste : %n entrées jusqu’ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: the list is incomplete, only %n entries were listed</source>
        <translation>
            <numerusform>Annulé : la liste est incomplète, seule %n entrée a été listée</numerusform>
            <numerusform>Annulé : la liste est incomplète, seules %n entrées ont été listées</numerusform>
        </translation>
    </message>
    <message>
        <source>This waits for the whole list: the archive is still being listed (Esc stops it).</source>
        <translation>Ceci attend la liste complète : l’archive est encore en cours de lecture (Échap l’arrête).</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Pelzor</source>
        <translation>Pelzor</translation>
    </message>
    <message>
        <source>Copyright 2026 the Pelzor developers</source>
        <translation>Copyright 2026 les développeurs de Pelzor</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Report problems to the Pelzor project's issue tracker</source>
        <translation>Signalez les problèmes dans le gestionnaire de tickets du projet Pelzor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
idw_About</source>
        <translation>Impossible d'afficher la boîte de dialogue :
idw_About</translation>
    </message>
    <message>
        <source>~Files to add:</source>
        <translation>~Fichiers à ajouter :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Fol~der...</source>
        <translation>~Dossier...</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>~Add</source>
        <translation>~Ajouter</translation>
    </message>
    <message>
        <source>F~reshen</source>
        <translation>~Rafraîchir</translation>
    </message>
    <message>
        <source>~Update</source>
        <translation>~Mettre à jour</translation>
    </message>
    <message>
        <source>~Move files</source>
        <translation>Dé~placer les fichiers</translation>
    </message>
    <message>
        <source>Save ~EAs</source>
        <translation>Enregistrer les ~EA</translation>
    </message>
    <message>
        <source>Compress for:</source>
        <translation>Compresser pour :</translation>
    </message>
    <message>
        <source>Si~ze</source>
        <translation>~Taille</translation>
    </message>
    <message>
        <source>S~peed</source>
        <translation>~Vitesse</translation>
    </message>
    <message>
        <source>Subdirectories:</source>
        <translation>Sous-dossiers :</translation>
    </message>
    <message>
        <source>~Collect</source>
        <translation>~Collecter</translation>
    </message>
    <message>
        <source>S~tore </source>
        <translation>~Stocker les chemins </translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Chiffrement :</translation>
    </message>
    <message>
        <source>Encrypt with a pass~word...</source>
        <translation>C~hiffrer avec un mot de passe...</translation>
    </message>
    <message>
        <source>Encrypt file ~names too</source>
        <translation>Chiffrer aussi les ~noms de fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add Files to archive</source>
        <translation>Ajouter des fichiers à l'archive</translation>
    </message>
    <message>
        <source>No files specified.</source>
        <translation>Aucun fichier indiqué.</translation>
    </message>
    <message>
        <source>~ZIP:</source>
        <translation>~ZIP :</translation>
    </message>
    <message>
        <source>~UnZIP:</source>
        <translation>~UnZIP :</translation>
    </message>
    <message>
        <source>~InfoZip</source>
        <translation>~InfoZip</translation>
    </message>
    <message>
        <source>~LZH:</source>
        <translation>~LZH :</translation>
    </message>
    <message>
        <source>LZH ~Lister (Unix LHa):</source>
        <translation>Lis~teur LZH (Unix LHa) :</translation>
    </message>
    <message>
        <source>LZH Self-e~xtractor (Full Path):</source>
        <translation>~Auto-extracteur LZH (chemin complet) :</translation>
    </message>
    <message>
        <source>Archivers</source>
        <translation>Programmes d'archivage</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archiveur</translation>
    </message>
    <message>
        <source>Is this InfoZIP?</source>
        <translation>Est-ce InfoZIP ?</translation>
    </message>
    <message>
        <source>Is this PKUnZIP?</source>
        <translation>Est-ce PKUnZIP ?</translation>
    </message>
    <message>
        <source>~Selected files</source>
        <translation>Fichiers ~sélectionnés</translation>
    </message>
    <message>
        <source>~Files:</source>
        <translation>~Fichiers :</translation>
    </message>
    <message>
        <source>~Whole archive</source>
        <translation>~Archive entière</translation>
    </message>
    <message>
        <source>Delete files from archive</source>
        <translation>Supprimer des fichiers de l'archive</translation>
    </message>
    <message>
        <source>Delete Archive</source>
        <translation>Supprimer l'archive</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the whole archive?</source>
        <translation>Voulez-vous vraiment supprimer toute l'archive ?</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>~All files</source>
        <translation>~Tous les fichiers</translation>
    </message>
    <message>
        <source>E~xtract to:</source>
        <translation>E~xtraire vers :</translation>
    </message>
    <message>
        <source>~Browse...</source>
        <translation>~Parcourir...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Into a folder named after the archive</source>
        <translation>Dans un dossier au nom de l'archive</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>~Newer files only</source>
        <translation>Fichiers plus ~récents uniquement</translation>
    </message>
    <message>
        <source>~Restore Subdirectories</source>
        <translation>Restaurer les sous-~dossiers</translation>
    </message>
    <message>
        <source>Restore ~EAs</source>
        <translation>Restaurer les ~EA</translation>
    </message>
    <message>
        <source>Extract files from archive</source>
        <translation>Extraire des fichiers de l'archive</translation>
    </message>
    <message>
        <source>~Specify a filename (Full path):</source>
        <translation>~Nom du fichier (chemin complet) :</translation>
    </message>
    <message>
        <source>New archive</source>
        <translation>Nouvelle archive</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>The password given was wrong. Try again.</source>
        <translation>Le mot de passe était faux. Réessayez.</translation>
    </message>
    <message>
        <source>~Password:</source>
        <translation>~Mot de passe :</translation>
    </message>
    <message>
        <source>~Confirm password:</source>
        <translation>~Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>~Show password</source>
        <translation>~Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Ouvrir :</translation>
    </message>
    <message>
        <source>~Default Open directory: </source>
        <translation>~Dossier d'ouverture par défaut : </translation>
    </message>
    <message>
        <source>Extract:</source>
        <translation>Extraire :</translation>
    </message>
    <message>
        <source>D~efault extract directory: </source>
        <translation>Dossier d'e~xtraction par défaut : </translation>
    </message>
    <message>
        <source>Default to ~current directory</source>
        <translation>Utiliser le dossier ~courant</translation>
    </message>
    <message>
        <source>~Show extracted files in a folder</source>
        <translation>~Montrer les fichiers extraits dans un dossier</translation>
    </message>
    <message>
        <source>Listbox ~Style:</source>
        <translation>~Style de liste :</translation>
    </message>
    <message>
        <source>E~xtended Select</source>
        <translation>Sélection ~étendue</translation>
    </message>
    <message>
        <source>~Multi-Select</source>
        <translation>Sélection m~ultiple</translation>
    </message>
    <message>
        <source>~Viewer:</source>
        <translation>~Visionneuse :</translation>
    </message>
    <message>
        <source>~Internal</source>
        <translation>~Interne</translation>
    </message>
    <message>
        <source>Associated ~Program</source>
        <translation>~Programme associé</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Clavier :</translation>
    </message>
    <message>
        <source>Des~ktop (Ctrl+A selects all, Ctrl+Q quits)</source>
        <translation>~Bureau (Ctrl+A sélectionne tout, Ctrl+Q quitte)</translation>
    </message>
    <message>
        <source>C~lassic (Ctrl+A adds, Ctrl+C closes)</source>
        <translation>C~lassique (Ctrl+A ajoute, Ctrl+C ferme)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1
is a DOS program, and not supported in this release.</source>
        <translation>%1
est un programme DOS, non pris en charge dans cette version.</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
%1</source>
        <translation>Impossible d'afficher la boîte de dialogue :
%1</translation>
    </message>
    <message>
        <source>Specified output directory not found. Create it?</source>
        <translation>Le dossier de destination indiqué est introuvable. Le créer ?</translation>
    </message>
    <message>
        <source>'%1'
is not a known file type.</source>
        <translation>'%1'
n'est pas un type de fichier connu.</translation>
    </message>
    <message>
        <source>Specified input directory not found. Create it?</source>
        <translation>Le dossier indiqué est introuvable. Le créer ?</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Help not available.</source>
        <translation>L'aide n'est pas disponible.</translation>
    </message>
    <message>
        <source>Unable to display Help!</source>
        <translation>Impossible d'afficher l'aide !</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>~Copy</source>
        <translation>~Copier</translation>
    </message>
    <message>
        <source>~Search...</source>
        <translation>~Rechercher...</translation>
    </message>
    <message>
        <source>~Again</source>
        <translation>~Suivant</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Quitter</translation>
    </message>
    <message>
        <source>~Search text:</source>
        <translation>~Texte à rechercher :</translation>
    </message>
    <message>
        <source>Match ~Case</source>
        <translation>Respecter la ~casse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>~Viewer</source>
        <translation>~Visionneuse</translation>
    </message>
</context>
</TS>
