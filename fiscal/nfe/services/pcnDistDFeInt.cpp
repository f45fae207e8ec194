#include "fiscal/nfe/services/pcnDistDFeInt.h"

#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "platform/Relogio.h"

using namespace Qt::StringLiterals;

namespace pcnDistDFeInt {

QString NSUComQuinzeDigitos(const QString &pNSU)
{
    bool ok = false;
    int numero = pNSU.trimmed().toInt(&ok);
    if (!ok || numero < 0)
        numero = 0;
    return QString::number(numero).rightJustified(15, u'0');
}

TDistDFeInt::TDistDFeInt(const QString &AVersao, const QString &ANameSpace,
                         const QString &AtagGrupoMsg, const QString &AtagconsChDFe,
                         const QString &AtagchDFe, bool AGerarcUFAutor)
    : m_versao(AVersao)
    , m_nameSpace(ANameSpace)
    , m_tagGrupoMsg(AtagGrupoMsg)
    , m_tagconsChDFe(AtagconsChDFe)
    , m_tagchDFe(AtagchDFe)
    , m_gerarcUFAutor(AGerarcUFAutor)
{}

bool TDistDFeInt::GerarXML()
{
    using enum TpcnTipoCampo;
    Gerador.ArquivoFormatoXML.clear();
    if (!m_tagGrupoMsg.isEmpty())
        Gerador.wGrupo(m_tagGrupoMsg);
    Gerador.wGrupo(u"distDFeInt "_s + m_nameSpace + u" versao=\""_s + m_versao + u'"');
    Gerador.wCampo(tcStr, u"A03"_s, u"tpAmb"_s, 1, 1, 1, pcnConversao::TipoAmbienteToStr(tpAmb),
                   u"Identificação do Ambiente"_s);
    if (m_gerarcUFAutor)
        Gerador.wCampo(tcInt, u"A04"_s, u"cUFAutor"_s, 2, 2, 0, cUFAutor, u"Sigla da UF"_s);
    Gerador.wCampoCNPJCPF(u"A05"_s, u"A06"_s, CNPJCPF);
    if (!NSU.isEmpty()) {
        Gerador.wGrupo(u"consNSU"_s);
        Gerador.wCampo(tcStr, u"A10"_s, u"NSU"_s, 1, 15, 1, NSUComQuinzeDigitos(NSU),
                       u"NSU específico"_s);
        Gerador.wGrupo(u"/consNSU"_s);
    } else if (!Chave.isEmpty()) {
        Gerador.wGrupo(m_tagconsChDFe);
        Gerador.wCampo(tcStr, u"A12"_s, m_tagchDFe, 44, 44, 1, Chave, u"Chave do DFe"_s);
        if (!RUDiDFeUtil::ValidaChaveAcessoDFe(Chave))
            Gerador.wAlerta(u"A12"_s, m_tagchDFe, {}, u"Chave do DFe inválida"_s);
        Gerador.wGrupo(u'/' + m_tagconsChDFe);
    } else {
        Gerador.wGrupo(u"distNSU"_s);
        Gerador.wCampo(tcStr, u"A08"_s, u"ultNSU"_s, 1, 15, 1, NSUComQuinzeDigitos(ultNSU),
                       u"Último NSU recebido pela Empresa"_s);
        Gerador.wGrupo(u"/distNSU"_s);
    }
    Gerador.wGrupo(u"/distDFeInt"_s);
    if (!m_tagGrupoMsg.isEmpty())
        Gerador.wGrupo(u'/' + m_tagGrupoMsg);
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TDistDFeInt::ObterNomeArquivo() const
{
    return Relogio::agora().toString(u"yyyyMMddHHmmss"_s) + u"-con-dist-dfe.xml"_s;
}

} // namespace pcnDistDFeInt
