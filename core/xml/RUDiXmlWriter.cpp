#include "core/xml/RUDiXmlWriter.h"

#include "core/util/UClassFuncoes.Texto.h"

using namespace Qt::StringLiterals;

namespace {

const QString alertaInvalidoRUDiXmlWriter = u"Conteúdo inválido"_s;

} // namespace

TRUDiXmlElemento::TRUDiXmlElemento(const QString &pNome, const QString &pNamespace)
    : m_nome(pNome)
    , m_namespace(pNamespace)
{
}

void TRUDiXmlElemento::SetAttribute(const QString &pNome, const QString &pValor)
{
    for (auto &atributo : m_atributos)
        if (atributo.first == pNome) {
            atributo.second = pValor;
            return;
        }
    m_atributos.append({pNome, pValor});
}

QString TRUDiXmlElemento::Atributo(const QString &pNome) const
{
    for (const auto &atributo : m_atributos)
        if (atributo.first == pNome)
            return atributo.second;
    return {};
}

void TRUDiXmlElemento::AppendChild(TRUDiXmlElemento pFilho)
{
    m_filhos.push_back(std::move(pFilho));
}

QString TRUDiXmlElemento::OuterXml(const QString &pNamespacePai) const
{
    QString xml = u'<' + m_nome;
    if (!m_namespace.isEmpty() && m_namespace != pNamespacePai)
        xml += u" xmlns=\""_s + m_namespace.toHtmlEscaped() + u'"';
    for (const auto &[nome, valor] : m_atributos)
        xml += u' ' + nome + u"=\""_s + valor.toHtmlEscaped() + u'"';
    if (m_filhos.empty() && m_conteudo.isEmpty())
        return xml + u"/>"_s;
    xml += u'>';
    xml += m_conteudo;
    const QString &espaco = m_namespace.isEmpty() ? pNamespacePai : m_namespace;
    for (const TRUDiXmlElemento &filho : m_filhos)
        xml += filho.OuterXml(espaco);
    return xml + u"</"_s + m_nome + u'>';
}

TRUDiXmlWriterOptions::TRUDiXmlWriterOptions()
{
    QuebraLinha = u";"_s;
}

QString TRUDiXmlWriterDocument::Xml() const
{
    if (!m_raiz)
        return {};
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + m_raiz->OuterXml();
}

TRUDiXmlWriterOptions &TRUDiXmlWriter::Opcoes()
{
    if (!m_opcoes)
        m_opcoes = CriarOpcoes();
    return *m_opcoes;
}

void TRUDiXmlWriter::SetOpcoes(std::unique_ptr<TRUDiXmlWriterOptions> pOpcoes)
{
    m_opcoes = std::move(pOpcoes);
}

TRUDiXmlElemento TRUDiXmlWriter::CreateElement(const QString &pNome, const QString &pNamespace)
{
    return TRUDiXmlElemento(pNome, pNamespace);
}

std::optional<TRUDiXmlElemento> TRUDiXmlWriter::AddChild(TpcnTipoCampo Tipo, const QString &ID,
                                                         const QString &TAG, int min, int max,
                                                         int ocorrencias, const QVariant &valor,
                                                         const QString &Descricao)
{
    if (ocorrencias < 0)
        return std::nullopt;
    const QString nome = aparaTexto(TAG);
    const TCampoFormatado campo =
        FormataCampo(Tipo, min, max, ocorrencias, valor, Opcoes(), true);
    for (const QString &alerta : campo.Alertas)
        wAlerta(aparaTexto(ID), nome, Descricao, alerta);
    if (Opcoes().SomenteValidar || (ocorrencias != 1 && campo.Vazio))
        return std::nullopt;
    TRUDiXmlElemento elemento = CreateElement(nome);
    if (!campo.Vazio)
        elemento.SetConteudo(FiltraTextoXML(campo.Conteudo, Opcoes()));
    return elemento;
}

std::optional<TRUDiXmlElemento> TRUDiXmlWriter::AddChildCNPJCPF(const QString &ID1,
                                                                const QString &ID2,
                                                                const QString &CNPJCPF,
                                                                bool obrigatorio,
                                                                bool PreencheZeros)
{
    const TCampoCNPJCPF campo = EscolheCNPJCPF(CNPJCPF, obrigatorio, PreencheZeros);
    const QString &id = campo.CNPJ ? ID1 : ID2;
    std::optional<TRUDiXmlElemento> elemento =
        AddChild(TpcnTipoCampo::tcStr, id, campo.Tag(), 0, campo.Tamanho(), obrigatorio ? 1 : 0,
                 campo.Numero);
    if (campo.DigitoInvalido)
        wAlerta(id, campo.Tag(), campo.Tag(), alertaInvalidoRUDiXmlWriter);
    if (campo.TamanhoInvalido)
        wAlerta(ID1 + u'-' + ID2, u"CNPJ-CPF"_s, u"CNPJ/CPF"_s, alertaInvalidoRUDiXmlWriter);
    return elemento;
}

void TRUDiXmlWriter::wAlerta(const QString &ID, const QString &TAG, const QString &Descricao,
                             const QString &Alerta)
{
    // this writer keeps no path of open groups: the placeholder is left empty, not shown
    if (const auto linha = LinhaDeAlerta(Opcoes().FormatoAlerta, {}, ID, TAG, Descricao, Alerta))
        ListaDeAlertas.append(*linha);
}
