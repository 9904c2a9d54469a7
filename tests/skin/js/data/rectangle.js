// Brambleworks Software - Skin
// KARVEL Wheelcraft 1.3.0/10618
// Filename: rect.bwsk
// Generated Sun Dec 13 18:33:15 2026

function spinforgeSkin(player,base) {
	var me=this;
	var flag=false;
	var nodeMarker=new Array();
	var activeNodeMarker=new Array();
	this.player=player;
	this.player.skinObj=this;
	this.divSkin=player.divSkin;
	var basePath="";
	// auto detect base path
	if (base=='?') {
		var scripts = document.getElementsByTagName('script');
		for(var i=0;i<scripts.length;i++) {
			var src=scripts[i].src;
			if (src.indexOf('skin.js')>=0) {
				var p=src.lastIndexOf('/');
				if (p>=0) {
					basePath=src.substr(0,p+1);
				}
			}
		}
	} else
	if (base) {
		basePath=base;
	}
	this.elementMouseDown=new Array();
	this.elementMouseOver=new Array();
	var cssPrefix='';
	var domTransition='transition';
	var domTransform='transform';
	var prefixes='Webkit,Moz,O,ms,Ms'.split(',');
	var i;
	for(i=0;i<prefixes.length;i++) {
		if (typeof document.body.style[prefixes[i] + 'Transform'] !== 'undefined') {
			cssPrefix='-' + prefixes[i].toLowerCase() + '-';
			domTransition=prefixes[i] + 'Transition';
			domTransform=prefixes[i] + 'Transform';
		}
	}
	
	this.player.setMargins(1,2,3,4);
	
	this.updateSize=function(startElement) {
		var stack=new Array();
		stack.push(startElement);
		while(stack.length>0) {
			e=stack.pop();
			if (e.bwUpdatePosition) {
				e.bwUpdatePosition();
			}
			if (e.hasChildNodes()) {
				for(i=0;i<e.childNodes.length;i++) {
					stack.push(e.childNodes[i]);
				}
			}
		}
	}
	
	parameterToTransform=function(p) {
		var hs='translate(' + p.rx + 'px,' + p.ry + 'px) rotate(' + p.a + 'deg) scale(' + p.sx + ',' + p.sy + ')';
		return hs;
	}
	
	this.findElements=function(id,regex) {
		var r=new Array();
		var stack=new Array();
		var pat=null;
		if (regex) {
			try {
				pat=new RegExp('^(?:' + id + ')$','');
			} catch(err) {
				return r;
			}
		}
		stack.push(me.divSkin);
		while(stack.length>0) {
			e=stack.pop();
			if (regex) {
				if ((typeof e.bwId=='string') && pat.test(e.bwId)) r.push(e);
			} else {
				if (e.bwId==id) r.push(e);
			}
			if (e.hasChildNodes()) {
				for(i=0;i<e.childNodes.length;i++) {
					stack.push(e.childNodes[i]);
				}
			}
		}
		return r;
	}
	
	this.addSkin=function() {
		this._box=document.createElement('div');
		this._box.bwId="box";
		this._box.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._box.bwVisible=true;
		this._box.className='bwskin bwskin_rectangle';
		this._box.bwType='rectangle';
		hs ='position:absolute;';
		hs+='left: 9px;';
		hs+='top:  19px;';
		hs+='width: 98px;';
		hs+='height: 38px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		hs+='cursor: pointer;';
		hs+='background: #0080ff;';
		hs+='border: 2px solid #ff0000;';
		hs+='border: 2px solid rgba(255,0,0,0.501961);';
		hs+=cssPrefix + 'background-clip: padding-box;';
		hs+='background-clip: padding-box;';
		hs+='border-radius: 5px;';
		hs+=cssPrefix + 'border-radius: 5px;';
		this._box.setAttribute('style',hs);
		this._box.setAttribute('role','button');
		this._box.setAttribute('tabindex','0');
		this._box.setAttribute('aria-label','Box');
		this._box.setAttribute('title','Box');
		this._box.onclick=function () {
			me.player.openUrl("http:\/\/example.com\/a","_blank");
		}
		this.divSkin.appendChild(this._box);
		this.divSkin.bwUpdateSize=function(w,h) {
			me.updateSize(me.divSkin);
		}
		this.divSkin.bwViewerInit=function() {
		}
		this.divSkin.bwLoaded=function() {
		}
		this.divSkin.bwReLoaded=function() {
		}
		this.divSkin.bwLoadedLevels=function() {
		}
		this.divSkin.bwReLoadedLevels=function() {
		}
		this.divSkin.bwEnterFullscreen=function() {
		}
		this.divSkin.bwExitFullscreen=function() {
		}
		this.skinTimerEvent();
	};
	this.hotspotProxyClick=function(id) {
	}
	this.hotspotProxyOver=function(id) {
	}
	this.hotspotProxyOut=function(id) {
	}
	this.changeActiveNode=function(id) {
		var newMarker=new Array();
		var i,j;
		var tags=me.player.userdata.tags;
		for (i=0;i<nodeMarker.length;i++) {
			var match=false;
			if ((nodeMarker[i].bwMarkerNodeId==id) && (id!='')) match=true;
			for(j=0;j<tags.length;j++) {
				if (nodeMarker[i].bwMarkerNodeId==tags[j]) match=true;
			}
			if (match) {
				newMarker.push(nodeMarker[i]);
			}
		}
		for(i=0;i<activeNodeMarker.length;i++) {
			if (newMarker.indexOf(activeNodeMarker[i])<0) {
				if (activeNodeMarker[i].bwMarkerNormal) {
					activeNodeMarker[i].bwMarkerNormal.style.visibility='inherit';
				}
				if (activeNodeMarker[i].bwMarkerActive) {
					activeNodeMarker[i].bwMarkerActive.style.visibility='hidden';
				}
				if (activeNodeMarker[i].bwDeactivate) {
					activeNodeMarker[i].bwDeactivate();
				}
			}
		}
		for(i=0;i<newMarker.length;i++) {
			if (activeNodeMarker.indexOf(newMarker[i])<0) {
				if (newMarker[i].bwMarkerNormal) {
					newMarker[i].bwMarkerNormal.style.visibility='hidden';
				}
				if (newMarker[i].bwMarkerActive) {
					newMarker[i].bwMarkerActive.style.visibility='inherit';
				}
				if (newMarker[i].bwActivate) {
					newMarker[i].bwActivate();
				}
			}
		}
		activeNodeMarker=newMarker;
	}
	this.skinTimerEvent=function() {
		setTimeout(function() { me.skinTimerEvent(); }, 10);
		// Once per 10 ms gone by, up to ten times after a late call.
		var now=performance.now();
		if (me.skinTimerTicked===undefined) me.skinTimerTicked=now-10;
		var steps=Math.floor((now-me.skinTimerTicked)/10);
		if (steps>10) {
			steps=10;
			me.skinTimerTicked=now-100;
		}
		for (;steps>0;steps--) {
			me.skinTimerTicked+=10;
		}
	};
	this.addSkin();
};