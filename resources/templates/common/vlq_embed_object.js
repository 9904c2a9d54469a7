// Writes the markup that embeds a movie player into the page.
var vlq_Version = 2.0;

function vlq_params(args, start) {
  var html = '';
  for (var i = start; i + 1 < args.length; i += 2)
    html += '<param name="' + vlq_attr(args[i]) + '" value="' + vlq_attr(args[i + 1]) + '">';
  return html;
}

function vlq_attr(value) {
  return String(value).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
}

function vlq_embed(type, movie, width, height, args) {
  document.write('<object type="' + type + '" data="' + vlq_attr(movie) + '" width="' + vlq_attr(width)
    + '" height="' + vlq_attr(height) + '"><param name="src" value="' + vlq_attr(movie) + '">'
    + vlq_params(args, 3) + '</object>');
}

function vlq_EmbedQuicktime(movie, width, height) {
  vlq_embed('video/quicktime', movie, width, height, arguments);
}

function vlq_EmbedDevalVR(movie, width, height) {
  vlq_embed('application/x-devalvrx', movie, width, height, arguments);
}

function vlq_EmbedFlash(movie, width, height) {
  vlq_embed('application/x-shockwave-flash', movie, width, height, arguments);
}
