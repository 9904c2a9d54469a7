<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>水平/垂直/视野：</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>水平/垂直/视野：</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>偏移 X/Y：</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>偏移 X/Y（/限制 X/Y）：</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>缩放 X/Y：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>级别：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>动作设置</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>动作：</translation>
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
        <translation>动作</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>添加参考线。</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>没有可导出的内容：请在 -x 之后给出项目文件或图片文件夹。</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess、--askvp 和 --askud 会显示对话框，这需要显示器：未导出任何内容。</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>“%1”的导出已取消。</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>文件夹中的图像数量（%L1）与项目中的图像数量（%L2）不一致！</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>未指定模板项目（-t &lt;项目&gt;）。</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>无法加载项目“%1”。</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>您需要提供一个包含图像的文件夹（%1）！</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>无法转换 QuickTime VR 影片（%1）。</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>批量导出</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>批量导出报告了以下错误：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>未创建“%1”：它会写到项目文件夹“%2”之外，写入“%3”。请指定 --allowoutside 以允许此操作。</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>未创建项目 &apos;%2&apos; 的输出 &apos;%1&apos;：不存在该类型的输出。</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>未导出任何内容：项目 &apos;%1&apos; 没有输出。</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 位 %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>更新地址必须使用 HTTPS。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 有新版本可用！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 版本 %2 现已可用。</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>未设置更新源。请在 %1 的 [versioncheck] 部分中将更新源地址填写为 &quot;url&quot;。</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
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
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>阴影</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>不适用</translation>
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
        <translation>行</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>添加 </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>删除 </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>无法读取 Flash 播放器模板“%1”。</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>创建 Flash 输出</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>输出没有文件名。</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>正在添加热点</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash：正在添加元数据</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash：正在写入文件</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>正在写入文件</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>无法使用某张图片的颜色配置文件（%1）；该图片按 sRGB 处理。</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>无法使用图片“%1”的颜色配置文件（%2）；该图片按 sRGB 处理。</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>缺少其中一部分</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>其中一部分重复出现</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>它只有 %1 字节</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>它适用于 %1 像素，而非 %2 像素</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>其文件头声明 %1 字节，但实际有 %2 字节</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>其各部分编号错误</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>其标签表超出了其末尾</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>正在变换图像...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>正在缩放图像...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图像（%1）</translation>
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
        <translation>后</translation>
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
        <translation>正在加载 %1“%2”</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>正在保存 %1“%2”</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG 错误：%1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>图片的渐进式扫描超过 %1 次</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>渐进式图片（%1 x %2 像素）解码需要 %3 MiB，超过允许的 %4 MiB；另存为基线 JPEG 即可读取</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG 错误：%1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>无法读取相机 RAW 文件：%1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>此版本无法读取相机 RAW 文件</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>不是 Photoshop 文档</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Photoshop 文档已损坏</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Photoshop 文档使用了不支持的压缩方式</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>无法读取 Photoshop 文档：%1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>无法读取 Photoshop 文档：文件在 %1 字节后结束（应有 %2 字节）</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>位图</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>索引颜色</translation>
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
        <translation>多通道</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>双色调</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>无法读取 Photoshop 文档：不支持每通道 %2 位的 %1 颜色模式</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Photoshop 文档中有 %1 行无法读取（第 %2 行至第 %3 行）</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Photoshop 文档已损坏：某个段的长度超出了文件末尾</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>无法读取 TIFF 文件：%1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>无法写入 TIFF 文件：%1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>TIFF 文件中有 %1 行无法读取（第 %2 行至第 %3 行）：%4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>写入失败</translation>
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
        <translation>HTML5 导出</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>HTML 文件</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>模板错误：无法读取模板“%1”。</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>页面没有文件名。</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>正在添加输出文件</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>无法写入页面“%1”：%2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>模板错误
模板不能复制“%1”。</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>数据包中无法容纳文件名“%1”。</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>数据包将超出数据包文件的容量上限（4 GB，65534 个文件）。</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>导出已取消，未写入数据包。</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>正在写入输出</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>无法写入数据包“%1”：%2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>页面使用的文件“%1”无法读取：%2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>未写入输出：它会写到项目文件夹“%1”之外，写入“%2”。</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>未写入输出：它的尺寸取自第一张图片“%1”，而该图片无法读取。</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>未写入输出：它的图片来自 QuickTime VR 影片“%1”，而该影片无法读取。</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>未写入输出：它的尺寸取自影片“%1”的第一张图片，而该影片无法读取。</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>未写入输出：它的图片将与裁剪矩形一样大，即 %1 x %2 像素，超出了图片所能达到的大小（每边最多 %3 像素、最多 %4 百万像素，且受本机内存限制）。</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>未写入输出：项目中的另一个输出也写入“%1”。请为每个输出指定各自的文件名。</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>模板错误
页面及其文件将超过 %1 MB。</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>未写入输出：它的尺寸取自第一张图片“%1”，而该图片无法读取：%2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>找不到图片文件“%1”。</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>无法读取图片文件“%1”。</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>影片“%2”的热点图片 %1 已损坏。</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>影片“%2”的图片 %1 已损坏。</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>图片文件“%1”已损坏。</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>无法发布第 %1 列、第 %2 行、状态 %3 的空白图片：%4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>无法发布图片“%1”：%2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>无法读取图片文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>序列模式的计算耗时过长，网格中的图片未被命名。</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>该文件不包含项目：其根元素为空。</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>%1 x %2 x %3 x %4 个位置的图片网格过大，最多支持 %5 个位置。</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>文件过大，不可能是项目文件。</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>错误：%1
第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>项目未保存到“%1”上：该项目是由此文件创建的。</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>正在加载缩略图</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>无法打开 Vaultlens 文件！</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>文件过大，不可能是 Vaultlens 项目。</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>%1 x %2 x %3 个位置的图片网格过大，最多支持 %4 个位置。</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>图片基本名称中含有控制字符，未导入序列模式。</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>第 %1 列、第 %2 行、状态 %3 的图片文件名中含有控制字符，未被导入。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>无法读取 QuickTime VR 影片“%1”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>“%1”不是 QuickTime VR 物体影片：%2。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>QuickTime VR 影片“%1”已损坏：%2。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>QuickTime VR 影片“%1”的网格为 %2 x %3 x %4 x %5 张图片，最多支持 %6 张。</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>写入文件“%1”时出错：%2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>无法写入热点图片“%1”：%2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>项目未指定用于获取图片的 QuickTime VR 影片。</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>无法读取 QuickTime VR 影片“%1”：%2。</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>%1 x %2 x %3 x %4 个位置的图片网格大小为负数；列、行、状态和动画帧均从 1 开始计数。</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>该文件不是项目：项目应包含 &lt;object&gt; 的位置是 &lt;%1&gt;。</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>这是灰度图片；只读取彩色 (RGB) 图片</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>其颜色不是以 RGB 存储的；只读取彩色 (RGB) 图片</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>这不是本程序能读取的图片文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件被截断</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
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
        <translation>安全写入的文件只能以写入方式打开。</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>文件未以写入方式打开。</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>%2 字节中只有 %1 字节写入了磁盘。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>文件夹 %1 不存在，且无法在 %2 中创建：%3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>脚本需要超过 %1 MB 的内存。</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>脚本运行时间超过了 %1 秒。</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>设置的名称必须为 1 到 %1 个字符。</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>设置“%1”大于 %2 字节，未保存。</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>转台脚本最多可保存 %1 项设置；“%2”未保存。</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>（没有文本的异常）</translation>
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
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>快速拍摄</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>正在拍摄图像（%1/%2）</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>正在下载图像（%1/%2）</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>拍摄暂停</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>正在转动（%1/%2）</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>转动暂停</translation>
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
        <translation>未采用图片文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Web 浏览器</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>无法为 %1 启动 Web 浏览器。
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>调用的程序以代码 %1 结束。</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>USB 相机 %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>HTML 文件：</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>图像：</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>内置 Web 服务器</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>重启服务器</translation>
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
        <translation>Web 服务器错误：%1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>地址：%1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>导出会读取此文件（源图片、项目文件、蒙版、皮肤或模板），因此不会覆盖它。</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>它位于为输出选择的文件夹（%1）之外。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>元素嵌套过深</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>重置裁剪。</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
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
        <translation>旋转图像：</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>从图像中拾取背景颜色。</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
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
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>简体中文翻译：Spinforge 翻译团队。</translation>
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
        <translation>警告：您需要调整裁剪或使用&lt;a href=&apos;autocrop&apos;&gt;自动裁剪&lt;/a&gt;来去除背景！</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>警告：去抖动可能无法获得准确的结果。为获得更好的结果，请调整去抖动参数或&lt;a href=&apos;anchorimage&apos;&gt;选择另一张锚点图像！&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>缩放 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>裁剪(&amp;R)</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>裁剪图像。</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>色阶(&amp;L)</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>调整色阶。</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>锐化(&amp;S)</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>锐化图像。</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>蒙版(&amp;M)</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>绘制蒙版。</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>变换(&amp;T)</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>变换图像。</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>行： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>显示模式：</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>缩放： </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>裁剪参数</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>色阶参数</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>锐化参数</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>蒙版参数</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>变换参数</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>更改裁剪</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>更改方向</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>更改背景颜色</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>更改色阶</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>更改色温/色调</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>更改锐化</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>更改蒙版参数</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>更改蒙版颜色</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>修改蒙版边界</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>创建蒙版多边形</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>删除蒙版多边形</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>修改蒙版多边形</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>将蒙版复制到各列</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>将蒙版复制到各行</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>将蒙版复制到各状态</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>更改单独变换</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>更改去抖动变换</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>更改去抖动锚点图像</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>图像质量：</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>压缩系数（仅适用于 JPEG）</translation>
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
        <translation>模式：</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>图像目录：</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>选择图像目录</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>创建项目：</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>项目名称：</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>导出后打开新项目：</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>将格式保存为默认值</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>图像目录中存放着源图片，请选择其他目录。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>“%1”是源图片之一，请选择其他图像目录或模式。</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>该模式将名称“%1”分配给了多张图片。</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>请选择图像目录。</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>转换已停止。</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>无法写入“%1”</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>点和多边形热点</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>区域热点</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>热点列表</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>热点</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>添加热点：</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>添加点热点（%1）</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>添加多边形热点（%1）</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>显示提示：</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>行： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>缩放： </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>皮肤 ID：</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>在所有列中重复使用</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>在所有行中重复使用</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>在状态中重复使用</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>删除热点</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>重复使用热点：</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>States</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>热点</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>添加新热点。</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>删除热点。</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>图像：</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>工具：</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>绘制矩形。</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>绘制圆角矩形。</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>绘制椭圆。</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>绘制多边形。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>删除所选热点（%1）</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>该图片没有文件名，因此无法写入其热点图片。</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>热点编辑器</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>全部 255 个区域热点均已使用。</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>热点 %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>状态 %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>行 %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>列 %L1</translation>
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
        <translation>热点 ID 必须唯一且不能为空！</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>删除热点</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>删除热点</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>点热点：双击图片进行放置。多边形热点：双击开始绘制，单击添加角点，右键单击完成。</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>是否将热点的更改保存到项目中？</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>输入：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>打开看片台</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>文件位置：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>序列设置</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>状态数：</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>测试模式</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>QTVR 文件：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>基本路径</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>QTVR 文件</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>QuickTime 物体影片 (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>已找到所有文件！</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>找不到文件“%1”！</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>请在看片台窗口中添加单张图像。</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>图像大小：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>状态数：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>输入图像：</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>备用图像：</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>看片台（只读）</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>看片台</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>更改网格大小</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>%1 x %2 x %3 张图片的网格过大。</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>导入图像</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>输出文件：</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>输出文件</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>打开皮肤</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks 皮肤 (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>图像宽度：</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>窗口宽度</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>窗口高度</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>启用缩放</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>默认：</translation>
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
        <translation>移动：</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>自动移动模式</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>自动播放</translation>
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
        <translation>延迟：</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>热点文本框</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>可见：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框：</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>多边形热点</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>查看模式：</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>边框颜色：</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>皮肤：</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>文件...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>鼠标滚轮：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>启用 HTML 文件</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>模板：</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>模板参数</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>模板输出</translation>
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
        <translation>模板输出文件</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>所有文件 (*.*)</translation>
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
        <translation>平滑：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>热点</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>多分辨率</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Flash 输出</translation>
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
        <translation>图像设置</translation>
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
        <translation>带 Alpha 通道的 JPEG</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>图像质量：</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>空图像：</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>重复上一张图像</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>图像窗口大小：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧速率：</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>舞台缩放：</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>图像缩放：</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>皮肤/控制器</translation>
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
        <translation>锚点：</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>加载文本：</translation>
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
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>加载进度条：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框：</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>填充：</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>加载图像：</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>下载/预览</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>棕褐色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>预览质量：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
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
        <translation>灵敏度：</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>移动：</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>惯性</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>鼠标：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>在浏览器中禁用</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>键盘：</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>本地安全：</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>允许网络访问</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>如果 SWF 在本地加载，则允许访问本地文件或网络。</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>上下文菜单</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>添加“全屏”项</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>链接文本：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>加载（Flash 8）</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>预加载图像</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>%1 配置文件 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>多分辨率</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>HTML5 输出</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>图像设置</translation>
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
        <translation>图像质量：</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>图像输出路径：</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>物体图像的目录</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>预加载：</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>预加载所有图像</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>图像窗口大小：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>可见：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>图像缩放：</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>图像格式：</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>将 SVG 转换为 PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>皮肤图像的目录</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>灵敏度：</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>移动：</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>惯性</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>鼠标：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>双击：</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>键盘：</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>图像设置</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>窗口大小：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>状态 %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>鼠标按下状态：</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>QuickTime VR 影片 (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>QuickTime 输出</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>图像质量：</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Web 服务器</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>图像/皮肤编辑器</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>确认覆盖</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>设置参数后创建</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>以压缩方式保存 TIFF 文件</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>更新：</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>每 7 天检查一次更新</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>包括测试版</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>工具栏：</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>隐藏文件工具栏</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>拍摄：</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>在日志窗口中显示调试消息</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>重置警告</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>警告对话框：</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>皮肤目录：</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>选择默认皮肤目录</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>控制器目录：</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>选择默认控制器目录</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>模板目录：</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>选择默认模板目录</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>转台目录：</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>选择默认转台目录</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>默认文件夹：</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>文件后缀：</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>内置 Web 服务器设置</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>打开 HTML 输出：</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>使用内置 Web 服务器</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>网络访问：</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>仅限本机</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>选中后，Web 服务器只监听 localhost 地址。</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>图像/皮肤编辑器设置</translation>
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
        <translation>高斯（锐利）</translation>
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
        <translation>插值滤镜：</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>数值越高，预览窗口中的质量越好，但也需要更多内存。</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>预览图像大小：</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>皮肤编辑器：</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>记住打开的属性面板</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>您需要重新启动应用程序才能启用所选语言。</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>关闭：</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>关闭最后一个窗口时退出</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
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
        <translation>日期和时间：</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>版权：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>信息：</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>注释：</translation>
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
        <translation>类型：</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>水平：</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>循环</translation>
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
        <translation>交换：</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>水平/垂直</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>重置默认视图</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>转到默认视图</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>将当前视图用作默认视图</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>查看参数</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>是否要将当前视图保存为物体影片的默认视图？</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>皮肤编辑器</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>树</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>剪切动作</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>剪切动作</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>剪切修改器</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>剪切修改器</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>剪切元素</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>剪切元素“%1”</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>通过粘贴创建文本元素</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>粘贴动作</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>粘贴动作</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>粘贴修改器</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>粘贴修改器</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>粘贴元素</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>粘贴元素“%1”</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>创建矩形</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>创建文本元素</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>创建外部元素</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>创建热点模板</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>创建标记元素</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>创建容器</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>导入新图像</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>创建图像元素</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>创建图像元素</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>导入新按钮</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>创建按钮</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>创建按钮</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>导入 SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>创建 SVG 元素</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>创建 SVG 元素</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>导入 SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>创建 Flash 元素</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>创建 Flash 元素</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG 文件 (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF 文件 (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>添加默认加载进度条</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;正在加载...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>在编辑器中解锁</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>在编辑器中锁定</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>移动元素“%1”</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>移动元素</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>调整元素大小</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>调整元素“%1”的大小</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>删除元素“%1”</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>删除元素</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>重新排列元素“%1”</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>重新排列元素</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>修改元素“%1”</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>修改元素</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>将图像“%1”转换为按钮</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>将图像转换为按钮</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>对齐元素</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>分布元素</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>删除所有修改器</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>删除所有动作</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>创建动作</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>修改动作</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>重新排列动作</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>删除动作</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>创建修改器</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>修改修改器</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>重新排列修改器</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>删除修改器</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>修改声音</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>删除声音</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>修改皮肤设置</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks 皮肤 (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>皮肤编辑器：未保存的更改</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>是否保存对皮肤的更改？</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>打开皮肤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>此皮肤文件是用更新版本的 Skyloom 创建的。
某些功能可能无法使用。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>保存皮肤</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除菜单</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>添加 MP3 声音</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>MP3 声音 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>添加声音</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>添加声音</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>创建 SWF 元素</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>没有标记模板</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>您需要定义一个元素 ID 为 &apos;markertemplate&apos; 的标记模板！</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>从导览节点创建标记</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>选择光标。</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>容器(&amp;O)</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>绘制容器。</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>矩形(&amp;R)</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>绘制矩形。</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>文本(&amp;T)</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>绘制文本框。</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>图像(&amp;I)</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>添加图像。</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>按钮(&amp;B)</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>添加按钮。</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SVG(&amp;G)</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>添加可缩放矢量图形。</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SWF(&amp;F)</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>添加 Flash SWF 元素。</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>外部(&amp;E)</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>添加外部图像或 SWF。</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>热点(&amp;H)</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>添加热点模板。</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>顶边</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>底边</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>左边</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>右边</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>鼠标悬停</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>元素(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>创建新皮肤。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>导入皮肤...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>将皮肤导出为...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>将当前选中的内容剪切到剪贴板。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>将当前选中的内容复制到剪贴板。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>将剪贴板中的内容粘贴到当前选区。</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>在编辑器中锁定/解锁所选项目。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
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
        <translation>缩小</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>对齐到网格</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>对齐到参考线</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>重新附加树视图</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>分离树视图</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>重新附加属性视图</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>分离属性视图</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>紧凑树视图</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>属性独占模式</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>显示动作</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>显示修改器</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>添加声音...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>将默认加载进度条添加到当前皮肤。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>树视图</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>属性视图</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>关闭皮肤编辑器。</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>写入文件“%1”时出错：%2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>皮肤已打开，但不含无法读取的部分。</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>创建 Droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>查看参数</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>将值保存到项目文件</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>不生成输出</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>强制将 Spinforge 置于前台</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>询问：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>创建...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Droplet 名称</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Droplet“%1”已存在！请选择其他名称。</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>创建 Droplet“%1”时出错！</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律信息</translation>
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
        <translation>修订版</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>提交：</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>帮助：</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>电子邮件：</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>转台</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>相机/转台控制</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>拍摄(&amp;P)</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>试拍一张。</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>切换实时取景(&amp;L)</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>打开/关闭实时取景。</translation>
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
        <translation>重拍当前图像。</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>行： </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>缩放： </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>旋转图像：</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>显示模式：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>分离预览</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>将实时取景分离到浮动窗口。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>连接相机</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>连接转台</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相机：</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>转台：</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>编辑用户数据</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>项目文件：</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新项目</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>编号文件夹</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>自动选择文件夹名称。</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>模板：</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图像路径</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>图像路径：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>状态数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>拍摄：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>触发：</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>触发前延迟：</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>触发后延迟：</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>图像来源</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>监视文件夹：</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>用于输入图像的监视文件夹</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>存储：</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>拍摄到内存</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下载：</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>交错</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>重命名图像文件：</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>图像来源：</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>曝光程序：</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>光圈值：</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>快门：</translation>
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
        <translation>图像格式：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>压缩：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>转台设置</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>将转台控制分离到浮动窗口。</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>转台控制</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>开始拍摄</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>开始快速拍摄</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>中止拍摄</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>图像大小：</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>重新附加预览</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>将实时取景附加到主窗口。</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>将转台控制附加到主窗口。</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;默认&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>您也可以使用 title 或 author 等用户数据字段（全部小写）。</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>更少选项</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>未连接相机！</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>未连接转台！</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>请先选择图像路径。</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>在快速拍摄模式下，相机由转台触发。</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>请确保转台与相机之间已有触发连接！</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>断开相机</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>断开转台</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>未找到相机。请通过 USB 连接相机并打开电源。</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>参考线</translation>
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
        <translation>镜像</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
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
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>删除所有修改器</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>删除所有动作</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>输出没有文件名。</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>无法编码热点图片“%1”</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>无法加载皮肤“%1”：%2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>未写入输出：无法完整读取皮肤“%1”。</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>无法从文件“%1”读取</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>图片没有大小：裁剪矩形为空。</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>播放器窗口没有大小。</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>发布的图片将没有大小。</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>未写入输出：其 %1 x %2 像素的播放器窗口太大。图片按窗口大小制作，每边最多 %3 像素。</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>未写入输出：其播放器窗口的宽度“%1”不是 1 到 %2 之间的整数像素。</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>未写入输出：其播放器窗口的高度“%1”不是 1 到 %2 之间的整数像素。</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>未写入输出：其图片将为 %1 x %2 像素；每边最多 %3 像素。</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>正在添加图像</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>正在分块图像</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>未写入影片：无法读取某张图片。</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>无法写入影片的图片：%1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>皮肤文本“%1”已被停止：%2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>找不到皮肤</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>无法打开皮肤“%1”</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>正在添加图像</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>创建 Flash 输出</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>输出没有文件名。</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>无法读取 Flash 播放器模板“%1”。</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>发布的图片将没有大小。</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>正在写入文件</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>无法生成影片的一部分。</translation>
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
        <translation>图像导出</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>热点导出</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>序列模式是一个脚本表达式，网格中的每个位置都会计算一次；其值是该位置图像的文件名，相对于输入文件夹。每次计算时都会设置以下名称：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>该位置的序号，均从 0 开始计数</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>网格的大小</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>在 &lt;code&gt;text&lt;/code&gt; 左侧用 &lt;code&gt;fill&lt;/code&gt;（省略时为空格）填充到 &lt;code&gt;width&lt;/code&gt; 个字符；&lt;code&gt;fill&lt;/code&gt; 是同一个函数</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>同上，在右侧填充</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>项目的元数据（已知时）</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>36 列、2 行网格的示例：</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>输入时，“输入”窗口会显示模式为第一个和最后一个位置给出的名称。运行时间过长或未给出文本的模式会显示错误文本，而不是名称。</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>zh-CN</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>项目将物体的照片排列在网格中：列是物体周围的位置，行是拍摄高度，状态是物体的不同变体。影片的其他一切（处理、查看参数、元数据、热点和输出）都保存在项目文件（&lt;code&gt;.sfgr&lt;/code&gt;）中。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>序列模式</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>位置的计数</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>绘制蒙版和热点</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>在“输入”窗口中选择图像的来源：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;单张图像&lt;/b&gt;：在“看片台”窗口中添加并排列图像（输入 › 打开看片台，或主窗口的“看片台”按钮）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;图像序列&lt;/b&gt;：文件夹中文件名遵循某个模式的图像；网格的每个位置都会得到模式为其给出的名称。</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>凡是显示位置的地方，列、行和状态都从 0 开始计数：“输入”窗口的模式预览、看片台的工具提示及其状态列表中都是如此。</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>蒙版多边形（图像处理，蒙版）以及热点多边形和热点（热点编辑器）都以在图像上&lt;b&gt;双击&lt;/b&gt;开始。多边形的其余角点通过单击添加；右键单击结束。</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>帮助 › 检查更新会读取一个更新源（一个 HTTPS 地址）。默认未设置更新源，因此不会自动检查。要使用更新源，请在程序设置文件 %1 的 &lt;code&gt;[versioncheck]&lt;/code&gt; 部分中，将其地址填写为 &lt;code&gt;url&lt;/code&gt;：</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>更新源的 HTTPS 地址</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>在无窗口模式下，程序会创建项目文件的输出，或将图片文件夹套入模板项目后创建输出：</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>先显示图像处理、查看参数或用户数据对话框</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>将项目文件写入图片文件夹</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>不创建任何输出</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>允许将输出写到项目文件夹之外；不指定时会拒绝此类输出</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>将日志写入当前文件夹中的 spinforge.log</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>导出绝不会替换项目读取的文件（其图片、项目文件、热点蒙版、皮肤或页面模板）。</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>批量导出</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>多边形</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>皮肤 ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>无法读取热点图片“%1”。除非您在此图片上绘制，否则该文件将保持原样。</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>热点图片“%1”为 %2 x %3 像素，而图片为 %4 x %5 像素。将显示重叠部分；除非您在此图片上绘制，否则该文件将保持原样。</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>文件名“%1”超出了输出文件夹。</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>页面及其文件将超过 %1 MB。</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>%1 x %2 像素的预览图片过大：任何一边都不能超过 %3 像素。</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>（没有文本的值）</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>模板将创建超过 %1 个文件。</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>模板将添加超过 %1 个文件。</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>无边框全屏</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Flash 备用播放器</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash 物体影片</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash 物体</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>如有 Flash 则优先使用</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>显示用户数据表</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>包含用户数据表</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>表格边框颜色</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>表格文字颜色</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>表格背景颜色</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>嵌入的 XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>创建 HTML5 缓存清单</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>高级选项：</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>启用 JavaScript 接口</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brambleworks 包&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>将输出的所有文件放入一个包文件，供内置 Web 服务器使用和分享。</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>显示 QuickTime 控制器</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>使用 DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>声音在页面自带的音频播放器中播放。</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>嵌入声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>声音标题</translation>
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
        <translation>没有可生成的皮肤。</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>以下皮肤文件无法写入：%1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>皮肤图像文件夹“%1”必须是相对于皮肤脚本的文件夹。</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>重置色阶。</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>色调：</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>拾取中性色。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>正在导出 %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>图像处理 %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>查看参数 %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>用户数据 %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>创建新项目。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>打开项目。</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>从图像中拾取蒙版颜色。</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>羽化：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>边界蒙版</translation>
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
        <translation>活动多边形</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>在所有列中重复使用</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>在所有行中重复使用</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>在所有状态中重复使用</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>将蒙版复制到所有列。</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>将蒙版复制到所有行。</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>将蒙版复制到所有状态。</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>这将在每一列中创建蒙版的副本。</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>这将在每一行中创建蒙版的副本。</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>这将在每个状态中创建蒙版的副本。</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>复制蒙版</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>双击图片开始绘制多边形，单击添加角点，右键单击完成。</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>修改器设置</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修改器</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>系数：</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移：</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>修改器</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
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
        <translation>无法重拍！</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>在预览窗口中显示</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>抓取/滚动</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>摇杆</translation>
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
        <translation>图像宽度：%1，Flash %2</translation>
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
        <translation>图像宽度：%1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>单张图像</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>图像条</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>图像序列</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>文件：%1
大小：%2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>第 %1 列，第 %2 行，状态 %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>反转顺序</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>按文件名排序</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>移动图片</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>正在查找图片</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>正在添加图片</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>添加图像</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n 个文件不是图片，已被忽略：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>看片台</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n 张图片无法读取，以占位符显示：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>移除图片</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>创建新项目。</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>打开项目。</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>保存项目。</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>以其他名称保存项目。</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>另存为默认值</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>将当前设置保存为默认值。</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>重置默认值(&amp;R)</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>将当前默认设置重置为系统默认设置。</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>另存为 Droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>另存为 Droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>另存为模板...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>在线帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>皮肤编辑器...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>启动皮肤编辑器。</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>内置 Web 服务器...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>显示内置 Web 服务器窗口。</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>相机/转台控制...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>显示相机和转台控制窗口。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>从模板新建</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>正在更新项目</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1 项目文件 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Vaultlens 项目文件 (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除菜单</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>new_project</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>保存 %1 项目文件</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>重置默认设置</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>您确定要将默认设置重置为系统默认设置吗？</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>另存为模板</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>模板名称不能包含“/”，也不能以“.”开头。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。是否要替换？</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>导出第一个文件之前必须先保存项目。
项目目录将用作所有导出文件的基准目录。</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>全部创建</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>这将重新创建并覆盖所有输出文件！是否继续？</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>正在创建文件 %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>拍摄输入</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>选择输入</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>选择输入格式和图像。</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>看片台</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>打开看片台以添加和重新排列图像。</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>处理图像</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>裁剪和处理图像。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>转换图像并创建新项目。</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>查看参数</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>更改查看参数和默认视图。</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>更改用户数据字段（添加到输出文件中的信息）。</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>热点</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>更改/添加热点。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>新输出格式：</translation>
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
        <translation>添加</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>添加新的输出格式。</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>创建后打开</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>创建所有输出文件。</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>起始列</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>起始行</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>起始状态</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>已定义 %L1 个热点</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>图像大小</translation>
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
        <translation>%L1 列，%L2 行</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>打开相机和转台控制。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>关闭此项目的窗口。</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>关闭所有窗口并退出。</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>无法将帮助页面写入程序的数据文件夹。</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>无法加载项目“%1”。</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>创建输出</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>输出将写到项目文件夹“%1”之外，写入：
%2

该处与输出同名的文件将被替换。是否写入该处？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>无法打开“%1”：没有这样的文件或文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>发现 %n 个问题。前 %1 个：</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>本程序不认识的类型的输出会保留在项目文件中，但不会显示或创建：%1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>创建输出文件</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>打开输出文件</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>移除输出格式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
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
        <translation>文件：%1（%2）</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>现在创建输出文件“%1”吗？</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>导出第一个文件之前必须先保存项目。
项目目录将用作所有导出文件的基准目录。</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>创建输出</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>这将重新创建并覆盖文件“%1”！是否继续？</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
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
        <translation>图像宽度：%1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>级别分块大小：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>文件名：</translation>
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
        <translation>生成文件</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>重叠：</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>1 像素重叠</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>为分块添加一像素重叠，以避免出现可见的接缝。</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>原始图像内存：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>位图内存：</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>下载队列大小：</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>解码队列大小：</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>嵌入</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>启动时加载</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>启动时解码</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>启动时缓存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>添加新级别。</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>移除级别。</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>添加级别</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>自动添加级别？</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>没有合成图像。请使用“最大兼容性”选项保存！</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>始终隐藏</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>始终可见</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>显示当前</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>往返</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>旋转一次</translation>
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
        <translation>无法写入影片“%1”：%2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime：图像轨道</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>未写入影片“%1”：无法读取某张图片。</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime：热点轨道</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime：正在写入文件</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>影片头大于 %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>无法解压缩压缩的影片头</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>文件在影片头之前的某个 atom 内就结束了</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>文件不包含影片头</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>影片中没有 QuickTime VR 物体轨道</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>其物体描述缺失或无法读取</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>其影片头不完整</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>没有图片轨道</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>其物体描述给出的网格为 %1 x %2 x %3 张图片</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>有 %n 张图片位于文件末尾之后；文件不完整</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>其物体描述和时序给出 %1 x %2 x %3 个视图 x %4 帧，但其图片轨道中有 %5 张图片</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>随窗口</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>精确适合</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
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
        <translation>第 %1 列，第 %2 行，状态 %3：</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>第 %1 列，第 %2 行：</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>详细说明请参阅&lt;a href=&quot;%1&quot;&gt;帮助页面&lt;/a&gt;。</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>重置锐化参数。</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径：</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>色阶</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>文件 %1 不是皮肤文件：其中不包含 skin.xml。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>错误：%1
第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>无法读取元素“%2”的图片“%1”（%3）。</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>运行预览的 Web 引擎已停止（退出代码 %1）。</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>预览没有用于存放其文件的文件夹：%1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>无法将播放器脚本写入 %1。</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>无法生成皮肤：%1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>无法写入预览页面：%1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>向上倾斜</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>向下倾斜</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>转到 URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>打开下一个全景</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>移到默认视图</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>移到视图</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>设置元素位置</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>更改元素位置</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>切换元素位置</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>设置相对位置</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>更改相对位置</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>设置元素角度</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>更改元素角度</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>切换元素角度</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>开始自动旋转</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>停止自动旋转</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>切换自动旋转</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>设置元素缩放</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>更改元素缩放</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>切换元素缩放</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>设置元素不透明度</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>更改元素不透明度</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>切换元素不透明度</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>隐藏元素</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>显示元素</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>视频播放</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>视频停止</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>视频暂停</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>视频快进</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>视频快退</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>切换元素可见性</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>触发单击</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>设置文本</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>播放媒体</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>停止媒体</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>暂停媒体</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>播放/暂停媒体</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>激活媒体</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>设置音量</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>更改音量</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>更改视图状态</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>更改查看器模式</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>更改多边形模式</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>查看器初始化</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>鼠标单击</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>鼠标双击</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>鼠标按下</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>鼠标松开</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>鼠标进入</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>鼠标离开</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>鼠标悬停</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>级别已加载</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>重新加载级别</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>进入全屏</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>缩放 X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>缩放 Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>移动 X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>移动 Y</translation>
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
        <translation>视野</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(视野)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(视野)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>鼠标 X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>鼠标 Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>加载进度</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>SVG 图像</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>SWF 文件</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>外部图像</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>热点模板</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>节点标记</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>修改器</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>网格：</translation>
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
        <translation>此 ID 已分配给另一个元素！</translation>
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
        <translation>锚点：</translation>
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
        <translation>缩放：</translation>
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
        <translation>可见：</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>手形光标：</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>热点代理 ID：</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>限制输出：</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>不在 Flash 中使用</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>不在 HTML5 中使用</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>级别：</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>循环：</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下载：</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>导出到第一帧</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>正常：</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>图像：</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>更改图像</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>更改 SWF 文件</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF 文件 (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>更改 SVG 图像</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG 文件 (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>大小：%L1 KB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>更改...</translation>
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
        <translation>已启用</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>已启用：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框：</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>自动大小</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>滚动条</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>转换为按钮</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>鼠标悬停：</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>已选中：</translation>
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
        <translation>带 Alpha 通道的 JPEG</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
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
        <translation>加载：</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>隐藏时卸载 SWF</translation>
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
        <translation>3D 距离：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>导览节点/标签：</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>克隆为普通：</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>克隆为活动：</translation>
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
        <translation>声音</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> （级别：%L2）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>在编辑器中解锁</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>在编辑器中锁定</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>粘贴动作</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>粘贴动作</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>粘贴修改器</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>粘贴修改器</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>粘贴元素</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>粘贴元素</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>删除所有动作</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>删除所有修改器</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1 项目文件 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>在 Finder 中打开</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>某个分块级别没有宽度。</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>级别分块大小必须至少为 1 像素。</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>未写入“%1”的分块：无法读取该图片。之前写入的分块会保留。</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>无法编码该分块。</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>无法写入分块“%1”：%2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>宽 %1 像素的分块级别将为 %1 x %2 像素，超过 %3 MB 像素；请选择更窄的级别。</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>单独偏移</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>去抖动</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>锚点图像：</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>主偏移：</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>次偏移：</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>行偏移</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>辅助不透明度：</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>添加声音</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>皮肤的部分图像无法写入。</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>ZIP 成员“%1”已损坏（CRC 不匹配）。</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>该归档有 %1 个成员；ZIP 归档最多只能容纳 %2 个。</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>该归档大于 4 GiB，超出了 ZIP 归档的容量。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>该归档使用了不受支持的 ZIP64 扩展。</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>ZIP 归档的目录已损坏。</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>该文件不是 ZIP 归档。</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>ZIP 归档在第 %1 字节处损坏。</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>ZIP 归档不完整。</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>ZIP 归档不完整：缺少其目录。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>ZIP 成员“%1”的名称不安全，已跳过。</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>ZIP 归档在成员“%1”中被截断。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>ZIP 成员“%1”使用了不受支持的压缩方法 %2。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>ZIP 成员“%1”声明的大小 %2 字节不可能存在。</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>ZIP 归档解压后超过 %1 字节；已跳过成员“%2”。</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>ZIP 归档解压后超过 %1 字节；成员“%2”未被解压。</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>ZIP 成员“%1”解压后为 %2 字节，超过了允许的 %3 字节；已跳过。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>名称“%1”无法存入 ZIP 归档：它含有控制字符、以“/”或驱动器开头，或用“..”向上跳转。</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>压缩数据已损坏。</translation>
    </message>
</context>
</TS>
