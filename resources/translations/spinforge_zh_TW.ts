<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目標：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>目標：</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>水平/垂直/視野：</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>水平/垂直/視野：</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>位移 X/Y：</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>位移 X/Y（/限制 X/Y）：</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>縮放 X/Y：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>層級：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>動作設定</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>動作：</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>未知（%1）</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>新增參考線。</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色階</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>銳利化</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>變形</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>沒有可匯出的內容：請在 -x 之後給出專案檔案或圖片資料夾。</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess、--askvp 和 --askud 會顯示對話框，這需要顯示器：未匯出任何內容。</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>「%1」的匯出已取消。</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>資料夾中的影像數量（%L1）與專案中的影像數量（%L2）不符！</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>未指定範本專案（-t &lt;專案&gt;）。</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>無法載入專案「%1」。</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>您必須提供一個含有影像的資料夾（%1）！</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>無法轉換 QuickTime VR 影片（%1）。</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>批次匯出</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>批次匯出回報了下列錯誤：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>未建立「%1」：它會寫到專案資料夾「%2」之外，寫入「%3」。請指定 --allowoutside 以允許此操作。</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>未建立專案 &apos;%2&apos; 的輸出 &apos;%1&apos;：不存在該類型的輸出。</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>未匯出任何內容：專案 &apos;%1&apos; 沒有輸出。</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 位元 %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>更新位址必須使用 HTTPS。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 有新版本可用！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 版本 %2 現已推出。</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>未設定更新來源。請在 %1 的 [versioncheck] 區段中，將更新來源的位址填入 &quot;url&quot;。</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>通用</translation>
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
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>暗部</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>不適用</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>新增 </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>刪除 </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>無法讀取 Flash 播放器範本「%1」。</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>建立 Flash 輸出</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>輸出沒有檔名。</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>正在新增熱點</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash：正在新增中繼資料</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash：正在寫入檔案</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>正在寫入檔案</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>無法使用某張圖片的色彩描述檔（%1）；該圖片以 sRGB 處理。</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>無法使用圖片「%1」的色彩描述檔（%2）；該圖片以 sRGB 處理。</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>缺少其中一部分</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>其中一部分重複出現</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>它只有 %1 位元組</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>它適用於 %1 像素，而非 %2 像素</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>其檔頭宣告 %1 位元組，但實際有 %2 位元組</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>其各部分編號錯誤</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>其標籤表超出了其結尾</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>正在變形影像...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>正在縮放影像...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>影像（%1）</translation>
    </message>
    <message>
        <source>front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>back</source>
        <translation>後</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>正在載入 %1「%2」</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>正在儲存 %1「%2」</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG 錯誤：%1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>圖片的漸進式掃描超過 %1 次</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>漸進式圖片（%1 x %2 像素）解碼需要 %3 MiB，超過允許的 %4 MiB；另存為基線 JPEG 即可讀取</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG 錯誤：%1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>無法讀取相機 RAW 檔：%1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>此版本無法讀取相機 RAW 檔</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>不是 Photoshop 文件</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Photoshop 文件已損毀</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Photoshop 文件使用了不支援的壓縮方式</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>無法讀取 Photoshop 文件：%1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>無法讀取 Photoshop 文件：檔案在 %1 位元組後結束（應有 %2 位元組）</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>點陣圖</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>索引色</translation>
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
        <translation>多重色版</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>雙色調</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>無法讀取 Photoshop 文件：不支援每個色版 %2 位元的 %1 色彩模式</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Photoshop 文件中有 %1 列無法讀取（第 %2 列至第 %3 列）</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Photoshop 文件已損壞：某個區段的長度超出了檔案結尾</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>無法讀取 TIFF 檔：%1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>無法寫入 TIFF 檔：%1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>TIFF 檔中有 %1 列無法讀取（第 %2 列至第 %3 列）：%4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>寫入失敗</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>不再警告</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>HTML5 匯出</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>HTML 檔案</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>範本錯誤：無法讀取範本「%1」。</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>頁面沒有檔名。</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>正在新增輸出檔案</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>無法寫入頁面「%1」：%2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>匯出已取消。</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>範本錯誤
範本不得複製「%1」。</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>封裝檔無法容納檔名「%1」。</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>封裝檔將超過封裝檔案所能容納的上限（4 GB，65534 個檔案）。</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>匯出已取消，未寫入封裝檔。</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>正在寫入輸出</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>無法寫入檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>無法寫入封裝檔「%1」：%2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>頁面使用的檔案「%1」無法讀取：%2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>未寫入輸出：它會寫到專案資料夾「%1」之外，寫入「%2」。</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>未寫入輸出：它的尺寸取自第一張圖片「%1」，而該圖片無法讀取。</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>未寫入輸出：它的圖片來自 QuickTime VR 影片「%1」，而該影片無法讀取。</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>未寫入輸出：它的尺寸取自影片「%1」的第一張圖片，而該影片無法讀取。</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>未寫入輸出：它的圖片將與裁切矩形一樣大，即 %1 x %2 像素，超出圖片所能達到的大小（每邊最多 %3 像素、最多 %4 百萬像素，且受本機記憶體限制）。</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>未寫入輸出：專案中的另一個輸出也寫入「%1」。請為每個輸出指定各自的檔名。</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>範本錯誤
頁面及其檔案將超過 %1 MB。</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>未寫入輸出：它的尺寸取自第一張圖片「%1」，而該圖片無法讀取：%2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>找不到圖片檔「%1」。</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>無法讀取圖片檔「%1」。</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>影片「%2」的熱點圖片 %1 已損毀。</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>影片「%2」的圖片 %1 已損毀。</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>圖片檔「%1」已損毀。</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>無法發佈第 %1 欄、第 %2 列、狀態 %3 的空白圖片：%4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>無法發佈圖片「%1」：%2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>無法讀取圖片檔「%1」：%2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>序列樣式的計算時間過長，網格中的圖片未被命名。</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>此檔案不含專案：其根元素是空的。</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>%1 x %2 x %3 x %4 個位置的圖片網格過大，最多支援 %5 個位置。</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>檔案過大，不可能是專案檔。</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>錯誤：%1
第 %2 列，第 %3 欄</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>專案未覆寫儲存至「%1」：此專案是由該檔案建立的。</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>正在載入縮圖</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>無法開啟 Vaultlens 檔案！</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>檔案過大，不可能是 Vaultlens 專案。</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>%1 x %2 x %3 個位置的圖片網格過大，最多支援 %4 個位置。</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>圖片基本名稱含有控制字元，未匯入序列樣式。</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>第 %1 欄、第 %2 列、狀態 %3 的圖片檔名含有控制字元，未匯入。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>無法讀取 QuickTime VR 影片「%1」。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>「%1」不是 QuickTime VR 物件影片：%2。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>QuickTime VR 影片「%1」已損毀：%2。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>QuickTime VR 影片「%1」的網格為 %2 x %3 x %4 x %5 張圖片，最多支援 %6 張。</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>寫入檔案「%1」時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>無法寫入熱點圖片「%1」：%2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>專案未指定用來取得圖片的 QuickTime VR 影片。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>無法讀取 QuickTime VR 影片「%1」：%2。</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>%1 x %2 x %3 x %4 個位置的圖片網格大小為負數；欄、列、狀態和動畫影格皆從 1 開始計數。</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>該檔案不是專案：專案應包含 &lt;object&gt; 的位置是 &lt;%1&gt;。</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>這是灰階圖片；只讀取彩色 (RGB) 圖片</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>其色彩不是以 RGB 儲存的；只讀取彩色 (RGB) 圖片</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>這不是本程式能讀取的圖片檔</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>檔案為空</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>檔案被截斷</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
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
        <translation>安全寫入的檔案只能以寫入模式開啟。</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>未指定檔名。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是一般檔案。</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>檔案未以寫入模式開啟。</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>%2 位元組中只有 %1 位元組寫入磁碟。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>資料夾 %1 不存在，且無法在 %2 中建立：%3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>指令碼需要超過 %1 MB 的記憶體。</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>指令碼執行時間超過 %1 秒。</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>設定的名稱必須為 1 到 %1 個字元。</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>設定「%1」大於 %2 位元組，未儲存。</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>轉盤指令碼最多可保留 %1 項設定；「%2」未儲存。</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>（沒有文字的例外狀況）</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>快速拍攝</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>正在拍攝影像（%1/%2）</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>正在下載影像（%1/%2）</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>拍攝暫停</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>正在轉動（%1/%2）</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>轉動暫停</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>未採用圖片檔「%1」：%2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>網頁瀏覽器</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>無法為 %1 啟動網頁瀏覽器。
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>呼叫的程式以代碼 %1 結束。</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>USB 相機 %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>HTML 檔案：</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>影像：</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>內建網頁伺服器</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>重新啟動伺服器</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>速度限制：</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>網頁伺服器錯誤：%1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>位址：%1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>匯出會讀取此檔案（來源圖片、專案檔、遮罩、外觀或範本），因此不會覆寫它。</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>它位於為輸出選擇的資料夾（%1）之外。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>元素巢狀層次過深</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>重設裁切。</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>旋轉影像：</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>從影像中選取背景顏色。</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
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
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>繁體中文翻譯：Spinforge 翻譯團隊。</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>警告：您必須調整裁切範圍或使用&lt;a href=&apos;autocrop&apos;&gt;自動裁切&lt;/a&gt;來去除背景！</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>警告：消除晃動可能無法得到精確的結果。若要得到更好的結果，請調整消除晃動參數或&lt;a href=&apos;anchorimage&apos;&gt;選擇其他錨點影像！&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>影像處理</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>縮放 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>顯示尺標</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>裁切(&amp;R)</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>裁切影像。</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>色階(&amp;L)</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>調整色階。</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>銳利化(&amp;S)</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>將影像銳利化。</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>遮罩(&amp;M)</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>繪製遮罩。</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>變形(&amp;T)</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>將影像變形。</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>欄： </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>狀態： </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>顯示模式：</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>縮放： </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>裁切參數</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>色階參數</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>銳利化參數</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>遮罩參數</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>變形參數</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>變更裁切</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>變更方向</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>變更背景顏色</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>變更色階</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>變更色溫/色調</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>變更銳利化</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>變更遮罩參數</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>變更遮罩顏色</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>修改遮罩邊界</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>建立遮罩多邊形</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>刪除遮罩多邊形</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>修改遮罩多邊形</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>將遮罩複製到各欄</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>將遮罩複製到各列</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>將遮罩複製到各狀態</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>變更個別變形</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>變更消除晃動變形</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>變更消除晃動錨點影像</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>影像品質：</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>壓縮係數（僅適用於 JPEG）</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>樣式：</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>影像目錄：</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>選擇影像目錄</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>建立專案：</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>專案名稱：</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>已轉換</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>匯出後開啟新專案：</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>將格式儲存為預設值</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>影像目錄中存放著來源圖片，請選擇其他目錄。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>「%1」是來源圖片之一，請選擇其他影像目錄或樣式。</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>此樣式將名稱「%1」指定給多張圖片。</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>請選擇影像目錄。</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>轉換已停止。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>無法寫入「%1」</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>點與多邊形熱點</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>區域熱點</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>熱點清單</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>熱點</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>新增熱點：</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>新增點熱點（%1）</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>新增多邊形熱點（%1）</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>顯示提示：</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>欄： </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>狀態： </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>縮放： </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>外觀 ID：</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>在所有欄中重複使用</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>在所有列中重複使用</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>在狀態中重複使用</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目標：</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>刪除熱點</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>重複使用熱點：</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>States</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>熱點</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>新增熱點。</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>刪除熱點。</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>影像：</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>工具：</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>繪製矩形。</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>繪製圓角矩形。</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>繪製橢圓。</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>繪製多邊形。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>刪除選取的熱點（%1）</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>此圖片沒有檔名，因此無法寫入它的熱點圖片。</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>熱點編輯器</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>記憶體不足！</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>255 個區域熱點已全部使用。</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>熱點 %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>狀態 %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>列 %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>欄 %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>熱點 ID 必須是唯一的，且不可空白！</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>刪除熱點</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>確定嗎？</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>刪除熱點</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>點熱點：在圖片上按兩下以放置。多邊形熱點：按兩下開始繪製，按一下新增角點，按右鍵完成。</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>是否將熱點的變更儲存到專案中？</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>輸入：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>開啟燈箱</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>檔案位置：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>序列設定</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>狀態數：</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>樣式：</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>測試樣式</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>QTVR 檔案：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>基本路徑</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>QTVR 檔案</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>QuickTime 物件影片 (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>已找到所有檔案！</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>找不到檔案「%1」！</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>請在燈箱視窗中新增個別影像。</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>影像大小：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>狀態數：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>輸入影像：</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>備用影像：</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>燈箱（唯讀）</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>燈箱</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>變更網格大小</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>%1 x %2 x %3 張圖片的網格過大。</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>狀態 %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>匯入影像</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>輸出檔案：</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>輸出檔案</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>開啟外觀</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks 外觀 (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>影像寬度：</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>視窗寬度</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>視窗高度</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>啟用縮放</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>預設：</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大：</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>中心：</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>移動：</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>自動移動模式</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>自動播放</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延遲：</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>熱點文字方塊</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>可見：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自動換行</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半徑：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>邊框：</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>多邊形熱點</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>檢視模式：</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景顏色：</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>邊框顏色：</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>外觀：</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>檔案...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>滑鼠滾輪：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>啟用 HTML 檔案</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>範本：</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>範本參數</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>範本輸出</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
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
        <translation>範本輸出檔案</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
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
        <translation>平滑化：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>熱點</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>多重解析度</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Flash 輸出</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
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
        <translation>影像設定</translation>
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
        <translation>含 Alpha 色版的 JPEG</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>影像品質：</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>空白影像：</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>重複上一張影像</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>影像視窗大小：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格速率：</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>舞台縮放：</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>影像縮放：</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>外觀/控制器</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>外部控制器：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>錨點：</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>載入文字：</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>載入進度列：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>邊框：</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>填滿：</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>載入影像：</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>下載/預覽</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>懷舊褐色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>預覽品質：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1：</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>靈敏度：</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>移動：</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>慣性</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>滑鼠：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>在瀏覽器中停用</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>鍵盤：</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>本機安全性：</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>允許網路存取</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>若 SWF 是在本機載入，允許存取本機檔案或網路。</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>快顯功能表</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>新增「全螢幕」項目</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>連結文字：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>載入（Flash 8）</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>預先載入影像</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>%1 設定檔 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>多重解析度</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>HTML5 輸出</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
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
        <translation>影像品質：</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>影像輸出路徑：</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>物件影像的目錄</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>預先載入：</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>預先載入所有影像</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>影像視窗大小：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>可見：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>影像縮放：</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>影像格式：</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>將 SVG 轉換為 PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>外觀影像的目錄</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>靈敏度：</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>移動：</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>慣性</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>滑鼠：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>按兩下：</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>鍵盤：</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>視窗大小：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>狀態 %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>滑鼠按下狀態：</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>QuickTime VR 影片 (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>QuickTime 輸出</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>影像品質：</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>網頁伺服器</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>影像/外觀編輯器</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>輸出：</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>確認覆寫</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>設定參數後建立</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>以壓縮方式儲存 TIFF 檔</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>更新：</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>每 7 天檢查一次更新</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>包含 Beta 版本</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>工具列：</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>隱藏檔案工具列</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>拍攝：</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>在記錄視窗中顯示除錯訊息</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>重設警告</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>警告對話框：</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>外觀目錄：</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>選擇預設外觀目錄</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>控制器目錄：</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>選擇預設控制器目錄</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>範本目錄：</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>選擇預設範本目錄</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>轉盤目錄：</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>選擇預設轉盤目錄</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>預設資料夾：</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>副檔名：</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>內建網頁伺服器設定</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>開啟 HTML 輸出：</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>使用內建網頁伺服器</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>網路存取：</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>僅限本機</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>若選取此項，網頁伺服器只會監聽 localhost 位址。</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>影像/外觀編輯器設定</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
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
        <translation>高斯（模糊）</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>高斯（銳利）</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>二次</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>三次</translation>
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
        <translation>內插濾鏡：</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>數值越高，預覽視窗中的品質越好，但也需要更多的主記憶體。</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>預覽影像大小：</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>外觀編輯器：</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>記住開啟的屬性面板</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>您必須重新啟動應用程式，才能啟用所選的語言。</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>關閉：</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>關閉最後一個視窗時結束</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>使用者資料</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>日期與時間：</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>版權：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>資訊：</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>註解：</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>水平：</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>垂直：</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>互換：</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>水平/垂直</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>預設檢視</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>欄：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>重設預設檢視</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>前往預設檢視</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>將目前檢視設為預設檢視</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>檢視參數</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>預設檢視</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>是否要將目前的檢視儲存為物件影片的預設檢視？</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>外觀編輯器</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>樹狀結構</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>編輯器</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>剪下動作</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>剪下動作</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>剪下修飾器</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>剪下修飾器</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>剪下元素</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>剪下元素「%1」</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>透過貼上建立文字元素</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>貼上動作</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>貼上動作</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>貼上修飾器</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>貼上修飾器</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>貼上元素</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>貼上元素「%1」</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>建立矩形</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>建立文字元素</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>建立外部元素</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>建立熱點範本</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>建立標記元素</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>建立容器</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>匯入新影像</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>建立影像元素</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>建立影像元素</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>匯入新按鈕</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>建立按鈕</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>建立按鈕</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>匯入 SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>建立 SVG 元素</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>建立 SVG 元素</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>匯入 SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>建立 Flash 元素</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>建立 Flash 元素</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG 檔案 (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF 檔案 (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>新增預設載入進度列</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;正在載入...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>在編輯器中解除鎖定</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>在編輯器中鎖定</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>移動元素「%1」</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>移動元素</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>調整元素大小</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>調整元素「%1」的大小</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>刪除元素「%1」</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>刪除元素</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>重新排列元素「%1」</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>重新排列元素</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>修改元素「%1」</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>修改元素</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>將影像「%1」轉換為按鈕</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>將影像轉換為按鈕</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>對齊元素</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>分佈元素</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>刪除所有修飾器</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>刪除所有動作</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>建立動作</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>修改動作</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>重新排列動作</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>刪除動作</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>建立修飾器</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>修改修飾器</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>重新排列修飾器</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>刪除修飾器</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>修改音效</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>刪除音效</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>修改外觀設定</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks 外觀 (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>外觀編輯器：未儲存的變更</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>是否儲存外觀的變更？</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>開啟外觀</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>此外觀檔是以較新版本的 Skyloom 建立的。
部分功能可能無法運作。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>儲存外觀</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除選單</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>新增 MP3 音效</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>MP3 音效 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>新增音效</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>新增音效</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>建立 SWF 元素</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>沒有標記範本</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>您必須定義一個元素 ID 為 &apos;markertemplate&apos; 的標記範本！</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>從導覽節點建立標記</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選取(&amp;S)</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>選取游標。</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>容器(&amp;O)</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>繪製容器。</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>矩形(&amp;R)</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>繪製矩形。</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>文字(&amp;T)</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>繪製文字欄位。</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>影像(&amp;I)</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>新增影像。</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>按鈕(&amp;B)</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>新增按鈕。</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SVG(&amp;G)</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>新增可縮放向量圖形。</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SWF(&amp;F)</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>新增 Flash SWF 元素。</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>外部(&amp;E)</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>新增外部影像或 SWF。</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>熱點(&amp;H)</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>新增熱點範本。</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>上緣</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>垂直置中</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>下緣</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>左緣</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>水平置中</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>右緣</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>滑鼠移入</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>元素(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>建立新的外觀。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>匯入外觀...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>將外觀匯出為...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>將目前選取的內容剪下到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>將目前選取的內容複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>將剪貼簿的內容貼到目前的選取範圍。</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>在編輯器中鎖定/解除鎖定選取的項目。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>貼齊格線</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>貼齊參考線</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>重新附加樹狀檢視</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>分離樹狀檢視</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>重新附加屬性檢視</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>分離屬性檢視</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>精簡樹狀檢視</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>屬性單獨模式</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>顯示動作</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>顯示修飾器</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>新增音效...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>將預設載入進度列新增到目前的外觀。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>樹狀檢視</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>屬性檢視</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>關閉外觀編輯器。</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>寫入檔案「%1」時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>外觀已開啟，但不含無法讀取的部分。</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>建立 Droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>影像處理</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>檢視參數</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>使用者資料</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>將數值儲存於專案檔</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>不產生輸出</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>強制將 Spinforge 移至前景</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>詢問：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>建立...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Droplet 名稱</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Droplet「%1」已存在！請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>建立 Droplet「%1」時發生錯誤！</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律聲明</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>修訂版</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>提交：</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>說明頁面</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>網站：</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>電子郵件：</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>轉盤</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>相機/轉盤控制</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>拍攝(&amp;P)</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>試拍一張。</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>切換即時取景(&amp;L)</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>開啟/關閉即時取景。</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>重拍(&amp;R)</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>重拍目前的影像。</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>欄： </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>狀態： </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>縮放： </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>旋轉影像：</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>顯示模式：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>暗部</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>分離預覽</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>將即時取景分離到浮動視窗。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>連接相機</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>連接轉盤</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相機：</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>轉盤：</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>編輯使用者資料</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>專案檔：</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新專案</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>編號資料夾</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>自動選擇資料夾名稱。</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>範本：</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>影像路徑</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>影像路徑：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>狀態數：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>拍攝：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>觸發：</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>觸發前延遲：</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>觸發後延遲：</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>影像來源</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>監看資料夾</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>監看資料夾：</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>用於輸入影像的監看資料夾</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>儲存位置：</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>拍攝到記憶體</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下載：</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>交錯</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>重新命名影像檔：</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>樣式：</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>影像來源：</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相機設定</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>曝光程式：</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>光圈值：</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>快門：</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>影像格式：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>轉盤設定</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>將轉盤控制分離到浮動視窗。</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>轉盤控制</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>開始拍攝</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>開始快速拍攝</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>單步執行</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>中止拍攝</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>影像大小：</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>重新附加預覽</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>將即時取景附加到主視窗。</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>將轉盤控制附加到主視窗。</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;預設&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>您也可以使用 title 或 author 等使用者資料欄位（全部小寫）。</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>較少選項</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>狀態 %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>未連接相機！</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>未連接轉盤！</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>請先選擇影像路徑。</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>在快速拍攝模式下，相機由轉盤觸發。</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>請確認轉盤與相機之間已建立觸發連線！</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>中斷相機連線</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>中斷轉盤連線</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>找不到相機。請透過 USB 連接相機並開啟電源。</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>參考線</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>刪除所有修飾器</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>刪除所有動作</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>輸出沒有檔名。</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>無法編碼熱點圖片「%1」</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>無法載入外觀「%1」：%2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>未寫入輸出：無法完整讀取外觀「%1」。</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>無法從檔案「%1」讀取</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>無法寫入檔案「%1」：%2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>圖片沒有大小：裁切矩形是空的。</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>播放器視窗沒有大小。</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>發佈的圖片將沒有大小。</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>未寫入輸出：其 %1 x %2 像素的播放器視窗太大。圖片依視窗大小製作，每邊最多 %3 像素。</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>未寫入輸出：其播放器視窗的寬度「%1」不是 1 到 %2 之間的整數像素。</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>未寫入輸出：其播放器視窗的高度「%1」不是 1 到 %2 之間的整數像素。</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>未寫入輸出：其圖片將為 %1 x %2 像素；每邊最多 %3 像素。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>匯出已取消。</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>正在新增影像</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>正在分割影像圖塊</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>未寫入影片：無法讀取某張圖片。</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>無法寫入影片的圖片：%1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>外觀文字「%1」已被停止：%2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>找不到外觀</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>無法開啟外觀「%1」</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>正在新增影像</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>建立 Flash 輸出</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>輸出沒有檔名。</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>無法讀取 Flash 播放器範本「%1」。</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>發佈的圖片將沒有大小。</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>正在寫入檔案</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>無法產生影片的一部分。</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>影像匯出</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>熱點匯出</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>序列樣式是一個指令碼運算式，網格中的每個位置都會計算一次；其值是該位置影像的檔案名稱，相對於輸入資料夾。每次計算時都會設定以下名稱：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>該位置的序號，皆從 0 開始計數</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>網格的大小</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>在 &lt;code&gt;text&lt;/code&gt; 左側以 &lt;code&gt;fill&lt;/code&gt;（省略時為空白）填補至 &lt;code&gt;width&lt;/code&gt; 個字元；&lt;code&gt;fill&lt;/code&gt; 是同一個函式</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>同上，在右側填補</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>專案的中繼資料（已知時）</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>36 欄、2 列網格的範例：</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>第 %1 欄，第 %2 列</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>輸入時，「輸入」視窗會顯示樣式為第一個與最後一個位置所給出的名稱。執行過久或未給出文字的樣式會顯示錯誤文字，而非名稱。</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>zh-TW</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>專案將物體的照片排列在網格中：欄是物體周圍的位置，列是拍攝高度，狀態是物體的不同變體。影片的其他一切（處理、檢視參數、中繼資料、熱點與輸出）都儲存在專案檔（&lt;code&gt;.sfgr&lt;/code&gt;）中。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>序列樣式</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>位置的計數</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>繪製遮罩與熱點</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>在「輸入」視窗中選擇影像的來源：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;個別影像&lt;/b&gt;：在「燈箱」視窗中加入並排列影像（輸入 › 開啟燈箱，或主視窗的「燈箱」按鈕）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;影像序列&lt;/b&gt;：資料夾中檔案名稱遵循某個樣式的影像；網格的每個位置都會得到樣式為其給出的名稱。</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>凡是顯示位置之處，欄、列與狀態都從 0 開始計數：「輸入」視窗的樣式預覽、燈箱的工具提示及其狀態清單中皆是如此。</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>遮罩多邊形（影像處理，遮罩）以及熱點多邊形與熱點（熱點編輯器）都以在影像上&lt;b&gt;按兩下&lt;/b&gt;開始。多邊形的其餘角點以單擊加入；按右鍵結束。</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>說明 › 檢查更新會讀取一個更新來源（一個 HTTPS 位址）。預設未設定更新來源，因此不會自動檢查。若要使用更新來源，請在程式設定檔 %1 的 &lt;code&gt;[versioncheck]&lt;/code&gt; 區段中，將其位址填寫為 &lt;code&gt;url&lt;/code&gt;：</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>更新來源的 HTTPS 位址</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>在無視窗模式下，程式會建立專案檔的輸出，或將圖片資料夾套入範本專案後建立輸出：</translation>
    </message>
    <message>
        <source>options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>圖片資料夾</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>先顯示影像處理、檢視參數或使用者資料對話框</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>將專案檔寫入圖片資料夾</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>不建立任何輸出</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>允許將輸出寫到專案資料夾之外；未指定時會拒絕此類輸出</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>將記錄寫入目前資料夾中的 spinforge.log</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>匯出絕不會取代專案讀取的檔案（其圖片、專案檔、熱點遮罩、外觀或頁面範本）。</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>批次匯出</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>多邊形</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>外觀 ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多邊形</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>區域</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>無法讀取熱點圖片「%1」。除非您在此圖片上繪製，否則該檔案會保持原樣。</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>熱點圖片「%1」為 %2 x %3 像素，而圖片為 %4 x %5 像素。將顯示重疊的部分；除非您在此圖片上繪製，否則該檔案會保持原樣。</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>檔名「%1」超出了輸出資料夾。</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>頁面及其檔案將超過 %1 MB。</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>%1 x %2 像素的預覽圖片過大：任何一邊都不得超過 %3 像素。</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>（沒有文字的值）</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>範本將建立超過 %1 個檔案。</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>範本將加入超過 %1 個檔案。</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色彩</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>無邊框全螢幕</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Flash 備用播放器</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash 物體影片</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash 物體</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>若有 Flash 則優先使用</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>顯示使用者資料表</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>包含使用者資料表</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>表格框線色彩</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>表格文字色彩</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>表格背景色彩</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>內嵌的 XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>建立 HTML5 快取資訊清單</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>進階選項：</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>啟用 JavaScript 介面</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brambleworks 套件&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>將輸出的所有檔案放入一個套件檔，供內建 Web 伺服器使用與分享。</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>顯示 QuickTime 控制器</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>使用 DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>聲音在頁面自帶的音訊播放器中播放。</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>內嵌聲音檔</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>聲音檔</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>聲音標題</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>an option&apos;s label</comment>
        <translation>%1：</translation>
    </message>
</context>
<context>
    <name>JavaScriptSkin</name>
    <message>
        <source>There is no skin to generate.</source>
        <translation>沒有可產生的外觀。</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>下列外觀檔案無法寫入：%1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>外觀圖片資料夾「%1」必須是相對於外觀指令碼的資料夾。</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>重設色階。</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>色溫：</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>色調：</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>選取中性色。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>正在匯出 %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>影像處理 %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>檢視參數 %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>使用者資料 %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>建立新專案。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>開啟專案。</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>從影像中選取遮罩顏色。</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>羽化：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>由邊界建立遮罩</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>作用中的多邊形</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>在所有欄中重複使用</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>在所有列中重複使用</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>在所有狀態中重複使用</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>將遮罩複製到所有欄。</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>將遮罩複製到所有列。</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>將遮罩複製到所有狀態。</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>這會在每一欄中建立遮罩的副本。</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>這會在每一列中建立遮罩的副本。</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>這會在每個狀態中建立遮罩的副本。</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>複製遮罩</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>確定嗎？</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>在圖片上按兩下開始繪製多邊形，按一下新增角點，按右鍵完成。</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>修飾器設定</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修飾器</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目標：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>係數：</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>位移：</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>修飾器</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>係數</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>位移</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>重拍</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>無法重拍！</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>在預覽視窗中顯示</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>抓取/捲動</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絕對</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>搖桿</translation>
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
        <translation>影像寬度：%1，Flash %2</translation>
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
        <translation>影像寬度：%1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>個別影像</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>影像條</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>影像序列</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>檔案：%1
大小：%2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>第 %1 欄，第 %2 列，狀態 %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>反轉順序</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>依檔名排序</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>移動圖片</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>正在尋找圖片</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>正在新增圖片</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>新增圖片</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>新增影像</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n 個檔案不是圖片，已略過：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>燈箱</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n 張圖片無法讀取，以預留位置顯示：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>移除圖片</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>建立新專案。</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>開啟專案。</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>儲存專案。</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>以其他名稱儲存專案。</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>儲存為預設值</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>將目前的設定儲存為預設值。</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>重設預設值(&amp;R)</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>將目前的預設設定重設為系統預設設定。</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>儲存為 Droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>儲存為 Droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>儲存為範本...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>關於 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>線上說明(&amp;H)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>外觀編輯器...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>啟動外觀編輯器。</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>內建網頁伺服器...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>顯示內建網頁伺服器視窗。</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>相機/轉盤控制...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>顯示相機與轉盤控制視窗。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>從範本新增</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>正在更新專案</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1 專案檔 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Vaultlens 專案檔 (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除選單</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>new_project</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>儲存 %1 專案檔</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>是否儲存變更？</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>重設預設設定</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>您確定要將預設設定重設為系統預設設定嗎？</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>儲存為範本</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>範本名稱</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>範本名稱不可包含「/」，也不可以「.」開頭。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>「%1」已存在。是否要取代？</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>匯出第一個檔案之前必須先儲存專案。
專案目錄會作為所有匯出檔案的基準目錄。</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>全部建立</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>這會重新建立並覆寫所有輸出檔案！是否要繼續？</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>正在建立檔案 %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>拍攝輸入</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>選擇輸入</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>選擇輸入格式與影像。</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>燈箱</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>開啟燈箱以新增及重新排列影像。</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>處理影像</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>裁切及處理影像。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>轉換影像並建立新專案。</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>檢視參數</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>變更檢視參數與預設檢視。</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>使用者資料</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>變更使用者資料欄位（加入輸出檔案中的資訊）。</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>熱點</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>變更/新增熱點。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>新輸出格式：</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>新增輸出格式。</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>建立後開啟</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>建立所有輸出檔案。</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>起始欄</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>起始列</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>起始狀態</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>已定義 %L1 個熱點</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>專案檔</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>影像大小</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 欄，%L2 列</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>開啟相機與轉盤控制。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>關閉此專案的視窗。</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>關閉所有視窗並結束。</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>無法將說明頁面寫入程式的資料資料夾。</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>無法載入專案「%1」。</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>建立輸出</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>輸出將寫到專案資料夾「%1」之外，寫入：
%2

該處與輸出同名的檔案將被取代。要寫入該處嗎？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>無法開啟「%1」：沒有這樣的檔案或資料夾。</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>發現 %n 個問題。前 %1 個：</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>本程式不認識的類型的輸出會保留在專案檔中，但不會顯示或建立：%1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>建立輸出檔案</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>開啟輸出檔案</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>移除輸出格式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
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
        <translation>檔案：%1（%2）</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>現在建立輸出檔案「%1」嗎？</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>匯出第一個檔案之前必須先儲存專案。
專案目錄會作為所有匯出檔案的基準目錄。</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>建立輸出</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>這會重新建立並覆寫檔案「%1」！是否要繼續？</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自動</translation>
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
        <translation>影像寬度：%1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>層級圖塊大小：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>檔名：</translation>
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
        <translation>產生檔案</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>重疊：</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>1 像素重疊</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>在圖塊上加入一個像素的重疊，以避免出現可見的接縫。</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>原始影像記憶體：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>點陣圖記憶體：</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>下載佇列大小：</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>解碼佇列大小：</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色階</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>內嵌</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>啟動時載入</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>啟動時解碼</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>啟動時快取</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>新增層級。</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>移除層級。</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>新增層級</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>自動新增層級？</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>沒有合成影像。請以「最大化相容性」選項儲存！</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>永遠隱藏</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>永遠顯示</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>顯示目前</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>來回</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>旋轉一次</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>QuickTime atom</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>無法寫入影片「%1」：%2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime：影像軌道</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>未寫入影片「%1」：無法讀取某張圖片。</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime：熱點軌道</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime：正在寫入檔案</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>影片標頭大於 %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>無法解開壓縮的影片標頭</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>檔案在任何影片標頭之前的某個 atom 內就結束了</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>檔案不含影片標頭</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>影片沒有 QuickTime VR 物件軌</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>其物件描述遺失或無法讀取</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>其影片標頭不完整</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>沒有圖片軌</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>其物件描述所指定的網格為 %1 x %2 x %3 張圖片</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>有 %n 張圖片位於檔案結尾之後；檔案不完整</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>其物件描述和時序指定 %1 x %2 x %3 個視角 x %4 格畫面，但其圖片軌有 %5 張圖片</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>隨視窗</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>無邊框</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>完全符合</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>第 %1 欄，第 %2 列，狀態 %3：</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>第 %1 欄，第 %2 列：</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>詳細說明請參閱&lt;a href=&quot;%1&quot;&gt;說明頁面&lt;/a&gt;。</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>重設銳利化參數。</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>總量：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半徑：</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>臨界值：</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>色階</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>檔案 %1 不是外觀檔：其中不含 skin.xml。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>錯誤：%1
第 %2 列，第 %3 欄</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>無法讀取元素「%2」的圖片「%1」（%3）。</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>執行預覽的網頁引擎已停止（結束代碼 %1）。</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>預覽沒有存放其檔案的資料夾：%1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>無法將播放器指令碼寫入 %1。</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>無法產生外觀：%1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>無法寫入預覽頁面：%1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>向左平移</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>向右平移</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>向上傾斜</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>向下傾斜</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>前往 URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>開啟下一個全景</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>預設檢視</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>移至預設檢視</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>移至檢視</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>設定元素位置</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>變更元素位置</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>切換元素位置</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>設定相對位置</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>變更相對位置</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>設定元素角度</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>變更元素角度</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>切換元素角度</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>開始自動旋轉</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>停止自動旋轉</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>切換自動旋轉</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>設定元素縮放</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>變更元素縮放</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>切換元素縮放</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>設定元素不透明度</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>變更元素不透明度</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>切換元素不透明度</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>隱藏元素</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>顯示元素</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>視訊播放</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>視訊停止</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>視訊暫停</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>視訊快轉</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>視訊倒轉</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>切換元素可見性</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>觸發按一下</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>設定文字</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>播放媒體</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>停止媒體</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>暫停媒體</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>播放/暫停媒體</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>啟動媒體</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>設定音量</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>變更音量</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>變更檢視狀態</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>變更檢視器模式</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>變更多邊形模式</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>檢視器初始化</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>滑鼠按一下</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>滑鼠按兩下</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>滑鼠按下</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>滑鼠放開</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>滑鼠進入</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>滑鼠離開</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>滑鼠移入</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已載入</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>層級已載入</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>重新載入層級</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>縮放 X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>縮放 Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>移動 X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>移動 Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>水平角</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>北向水平角</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(水平角)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>垂直角</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(垂直角)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>視野</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(視野)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(視野)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>滑鼠 X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>滑鼠 Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>載入進度</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>畫布</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>邊界</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>SVG 影像</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>SWF 檔案</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>外部影像</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>熱點範本</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>節點標記</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>修飾器</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>格線：</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右：</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下：</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>此 ID 已指定給其他元素！</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>錨點：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>中心：</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>可見：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>手形游標：</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>熱點代理 ID：</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>限制輸出：</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>不用於 Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>不用於 HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>層級：</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>循環：</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下載：</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>匯出至第一個影格</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>一般：</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>影像：</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>變更影像</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>變更 SWF 檔案</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF 檔案 (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>變更 SVG 影像</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG 檔案 (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>大小：%L1 KB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>變更...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>遮罩：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>已啟用：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>邊框：</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半徑：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>對齊：</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>左右對齊</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自動換行</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>自動調整大小</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>捲軸</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>轉換為按鈕</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>滑鼠移入：</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>已選取：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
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
        <translation>含 Alpha 色版的 JPEG</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF：</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>載入：</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>隱藏時卸載 SWF</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>外部 URL：</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>3D 扭曲：</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>3D 距離：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>導覽節點/標籤：</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>複製為一般：</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>複製為作用中：</translation>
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
        <translation>音效</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> （層級：%L2）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>在編輯器中解除鎖定</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>在編輯器中鎖定</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>貼上動作</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>貼上動作</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>貼上修飾器</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>貼上修飾器</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>貼上元素</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>貼上元素</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>刪除所有動作</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>刪除所有修飾器</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1 專案檔 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>在 Finder 中開啟</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>某個圖塊層級沒有寬度。</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>層級圖塊大小至少必須為 1 像素。</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>未寫入「%1」的圖塊：無法讀取該圖片。先前寫入的圖塊會保留。</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>無法編碼該圖塊。</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>無法寫入圖塊「%1」：%2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>寬 %1 像素的圖塊層級將為 %1 x %2 像素，超過 %3 MB 像素；請選擇較窄的層級。</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>個別位移</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>消除晃動</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>錨點影像：</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>主要位移：</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>次要位移：</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>列位移</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>輔助不透明度：</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>新增音效</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>無法寫入外觀的所有影像。</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>ZIP 成員「%1」已損毀（CRC 不符）。</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>封存檔有 %1 個成員；ZIP 封存檔最多只能容納 %2 個。</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>封存檔大於 4 GiB，超過 ZIP 封存檔所能容納的上限。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>封存檔使用了不支援的 ZIP64 延伸格式。</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>ZIP 封存檔的目錄已損毀。</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>此檔案不是 ZIP 封存檔。</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>ZIP 封存檔在第 %1 位元組處損毀。</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>ZIP 封存檔不完整。</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>ZIP 封存檔不完整：缺少其目錄。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>ZIP 成員「%1」的名稱不安全，已略過。</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>ZIP 封存檔在成員「%1」中遭截斷。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>ZIP 成員「%1」使用了不支援的壓縮方法 %2。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>ZIP 成員「%1」宣告了不可能的大小：%2 位元組。</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>ZIP 封存檔解壓縮後超過 %1 位元組；已略過成員「%2」。</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>ZIP 封存檔解壓縮後超過 %1 位元組；成員「%2」未解壓縮。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>ZIP 成員「%1」解壓縮後為 %2 位元組，超過允許的 %3 位元組；已略過。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>名稱「%1」無法存入 ZIP 封存檔：它含有控制字元、以「/」或磁碟機開頭，或以「..」往上層跳。</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>封裝的資料已損毀。</translation>
    </message>
</context>
</TS>
