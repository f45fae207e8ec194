#include "catalog/labels/UFImprimirEtiqueta.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <QTableWidget>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString celula(const QTableWidget &pGrade, int pColuna, int pLinha)
{
    const QTableWidgetItem *item = pGrade.item(pLinha, pColuna);
    return item ? item->text() : QString();
}

void defineCelula(QTableWidget &pGrade, int pColuna, int pLinha, const QString &pTexto)
{
    if (QTableWidgetItem *item = pGrade.item(pLinha, pColuna))
        item->setText(pTexto);
    else
        pGrade.setItem(pLinha, pColuna, new QTableWidgetItem(pTexto));
}

bool marcada(const QTableWidget &pGrade, int pLinha)
{
    const QString marca = celula(pGrade, 0, pLinha);
    return marca == u"."_s || marca == u"*"_s;
}

} // namespace

QStringList TFImprimirEtiqueta::NomesDosCampos(const QString &pComando, const QString &pNomeTab,
                                               int pQuantos)
{
    QString texto = pComando.toUpper();
    const int select = texto.indexOf(u"SELECT"_s);
    texto = texto.mid(select < 0 ? 0 : select + 6);
    const int from = texto.indexOf(u"FROM "_s + pNomeTab.toUpper() + u' ');
    if (from >= 0)
        texto.truncate(from);
    texto = texto.trimmed() + u',';
    QStringList nomes;
    for (int k = 1; k <= pQuantos; ++k) {
        if (texto.startsWith(u"COALESCE("_s + QString(19, u' '))) {
            nomes << u"PRODGRADE.DESCGRADE"_s;
            const int desc = texto.indexOf(u"DESCGRADE"_s);
            texto = desc < 0 ? QString() : texto.mid(desc + 60).trimmed();
        } else if (texto.startsWith(u"IIF (((PRODUTO.REFERENCIA IS"_s)) {
            nomes << u"PRODGRADE.CODBARRAREFERENCIA"_s;
            // The expression ends with the alias of the column it stands for.
            const int fim = texto.indexOf(u"CODBARRAREFERENCIA"_s);
            const int virgula = texto.indexOf(u',', fim < 0 ? 0 : fim);
            texto = virgula < 0 ? QString() : texto.mid(virgula + 1).trimmed();
        } else if (texto.startsWith(u"COALESCE("_s)) {
            const int virgula = texto.indexOf(u',', 9);
            nomes << texto.mid(9, virgula < 0 ? -1 : virgula - 9).trimmed();
            const int segunda = virgula < 0 ? -1 : texto.indexOf(u',', virgula + 1);
            texto = segunda < 0 ? QString() : texto.mid(segunda + 1).trimmed();
        } else {
            const int virgula = texto.indexOf(u',');
            nomes << texto.left(virgula < 0 ? texto.size() : virgula).trimmed();
            texto = virgula < 0 ? QString() : texto.mid(virgula + 1).trimmed();
        }
    }
    return nomes;
}

QString TFImprimirEtiqueta::Codifica(const QString &pValor, const QString &pCodigo)
{
    QString resultado = pValor;
    const QString origem = u"0123456789,-"_s;
    for (int i = 0; i < origem.size() && i < pCodigo.size(); ++i)
        resultado.replace(origem.at(i), pCodigo.at(i));
    return resultado;
}

void TFImprimirEtiqueta::PImprimirEtiqueta(TFbConexao &VpConexao, QTableWidget &pGrade,
                                           const QString &VpCodEtiq, double VpNumSaltarEtq,
                                           const QString &pNomeTab)
{
    VpStringGrid = &pGrade;
    VpNomeTab = pNomeTab;
    m_saltar = static_cast<int>(std::lround(VpNumSaltarEtq));

    TQueryBdeDbExpress modelo(VpConexao);
    modelo.SQL(u" SELECT * FROM CONFIGETIQUETA  WHERE CODETIQ = :PCODETIQ    "_s);
    modelo.ParamByName(u"PCODETIQ"_s).AsString(VpCodEtiq);
    modelo.Open();
    if (modelo.Eof())
        throw EBase(u"Etiqueta não cadastrada!"_s);
    auto texto = [&](const char16_t *pCampo) {
        return modelo.FieldByName(QString::fromUtf16(pCampo)).AsString().trimmed();
    };
    auto numero = [&](const char16_t *pCampo) {
        return modelo.FieldByName(QString::fromUtf16(pCampo)).AsFloat();
    };
    auto inteiro = [&](const char16_t *pCampo) {
        return static_cast<int>(std::trunc(numero(pCampo)));
    };
    ConfigEtiqueta = TModelo{};
    ConfigEtiqueta.MargemLateral = numero(u"MARGEMLATERAL");
    ConfigEtiqueta.MargemSuperior = numero(u"MARGEMSUPERIOR");
    ConfigEtiqueta.Largura = numero(u"LARGURA");
    ConfigEtiqueta.Altura = numero(u"ALTURA");
    ConfigEtiqueta.Linha = inteiro(u"LINHA");
    ConfigEtiqueta.Coluna = inteiro(u"COLUNA");
    ConfigEtiqueta.Fonte = inteiro(u"FONTE");
    ConfigEtiqueta.TamanhoTexto = inteiro(u"TAMANHOTEXTO");
    ConfigEtiqueta.LarguraCodBarra = numero(u"LARGURACODBARRA");
    ConfigEtiqueta.AlturaCodBarra = numero(u"ALTURACODBARRA");
    ConfigEtiqueta.UsaCodBarra = texto(u"USACODBARRA") == u"S"_s;
    ConfigEtiqueta.NegritoCodBarra = texto(u"NEGRITOCODBARRA") == u"S"_s;
    ConfigEtiqueta.ItalicoCodBarra = texto(u"ITALICOCODBARRA") == u"S"_s;
    ConfigEtiqueta.CampoUsaCodBarra = modelo.FieldByName(u"CAMPOUSACODBARRA"_s).AsInteger();
    ConfigEtiqueta.Modelo = modelo.FieldByName(u"MODELO"_s).AsInteger();
    const QString comando = modelo.FieldByName(u"COMANDO"_s).AsString();
    const int quantos = VpStringGrid->columnCount() - 2;
    if (texto(u"USAROTULO") == u"S"_s)
        ConfigEtiqueta.Rotulos = modelo.FieldByName(u"ROTULO"_s).AsString().split(u';');
    ConfigEtiqueta.Rotulos.resize(qMax(quantos, 0) + 1);
    modelo.Close();
    if (ConfigEtiqueta.Coluna <= 0)
        throw EBase(u"Não é possível imprimir sua etiqueta caso ela não esteja tabulada!"_s);

    TQueryBdeDbExpress QProdConfig(VpConexao);
    QProdConfig.SQL(comando);
    if (comando.contains(u":PCODEMPRESA"_s, Qt::CaseInsensitive)) {
        const TSessao &sessao = TSessao::getInstancia();
        QProdConfig.ParamByName(u"PCodEmpresa"_s)
            .AsString(sessao.VerificaFilialLogada() ? sessao.Filial().Codempresa : QString());
    }
    QProdConfig.Open();
    m_campos = QList<TCampo>(qMax(quantos, 0));
    for (TCampo &campo : m_campos)
        campo.TamanhoFonte = ConfigEtiqueta.Fonte;
    if (!QProdConfig.Eof()) {
        QMap<QString, TCampo> configurados;
        TQueryBdeDbExpress qrConfigCampoEtiq(VpConexao);
        qrConfigCampoEtiq.SQL(u"SELECT * FROM CONFIGETIQUETACAMPOS WHERE CODETIQ = :PCODETIQ"_s);
        qrConfigCampoEtiq.ParamByName(u"PCODETIQ"_s).AsString(VpCodEtiq);
        for (qrConfigCampoEtiq.Open(); !qrConfigCampoEtiq.Eof(); qrConfigCampoEtiq.Next()) {
            auto valor = [&](const QString &pCampo) {
                return qrConfigCampoEtiq.FieldByName(pCampo).AsString().trimmed();
            };
            TCampo campo;
            campo.Mascara = valor(u"MASCARA"_s);
            campo.Alinhamento = valor(u"ALINHAMENTO"_s);
            campo.Rotulo = valor(u"ROTULO"_s);
            campo.Codificacao = qrConfigCampoEtiq.FieldByName(u"CODIFICACAO"_s).AsString();
            campo.TamanhoFonte = qrConfigCampoEtiq.FieldByName(u"TAMANHOFONTE"_s).AsInteger();
            if (campo.TamanhoFonte == 0)
                campo.TamanhoFonte = ConfigEtiqueta.Fonte;
            campo.EspSuperior = qrConfigCampoEtiq.FieldByName(u"ESPSUPERIOR"_s).AsFloat();
            campo.NaoQuebraoLinha = valor(u"NAOQUEBRALINHA"_s) == u"S"_s;
            campo.Negrito = valor(u"NEGRITO"_s) == u"S"_s;
            campo.Italico = valor(u"ITALICO"_s) == u"S"_s;
            configurados.insert(valor(u"CAMPO"_s).toUpper(), campo);
        }
        const QStringList nomes = NomesDosCampos(comando, VpNomeTab, quantos);
        for (int k = 0; k < m_campos.size(); ++k) {
            const auto achado = configurados.constFind(nomes.value(k));
            if (achado != configurados.constEnd())
                m_campos[k] = *achado;
            m_campos[k].Nome = nomes.value(k);
        }
    }
    QProdConfig.Close();

    RvSysConfig.Margem = 1;
    RvSysConfig.Copias = 1;
    RvSysConfig.Titulo = u"ReportPrinter Report"_s;
    RvSysConfig.Inicia();
    RvSysConfigPrint();
    TRelatorioDesenhado::Mostra(RvSysConfig, m_pai);
}

void TFImprimirEtiqueta::RvSysConfigPrint()
{
    const TModelo &m = ConfigEtiqueta;
    QTableWidget &grade = *VpStringGrid;
    RvSysConfig.FonteAtual(u"Monospaced"_s, m.Fonte);

    int total = 0;
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        if (!marcada(grade, linha))
            continue;
        int quantidade = 0;
        const bool numero = TFormatoNumero::TryStrToInt(
            celula(grade, grade.columnCount() - 1, linha), quantidade);
        total += !numero || quantidade < 2 ? 1 : quantidade;
    }
    const int linhasDeEtiquetas = (total + m.Coluna - 1) / m.Coluna;

    int contadorLinhas = 1;
    int colocadas = 0;
    int r = 0;
    auto coloca = [&](const std::function<void(double, double)> &pDesenha) {
        const int c = colocadas % m.Coluna;
        ++colocadas;
        const double x = c * m.Largura + m.MargemLateral;
        const double t = r * m.Altura + m.MargemSuperior;
        if (pDesenha)
            pDesenha(x, t);
        if (c == m.Coluna - 1)
            ++r;
        if (r == m.Linha) {
            r = 0;
            if (colocadas >= m.Coluna && contadorLinhas != linhasDeEtiquetas)
                RvSysConfig.NovaPagina();
        }
        if (colocadas % m.Coluna == 0)
            ++contadorLinhas;
    };
    for (int i = 0; i < m_saltar; ++i)
        coloca({});
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        if (!marcada(grade, linha))
            continue;
        const int quantidade = TFormatoNumero::StrToInt(
            celula(grade, grade.columnCount() - 1, linha));
        for (int copia = 1; copia <= quantidade; ++copia)
            coloca([&](double pX, double pT) {
                desenhaEtiqueta(linha, copia, quantidade, pX, pT);
            });
    }
}

void TFImprimirEtiqueta::desenhaEtiqueta(int pLinha, int pCopia, int pQuantidade, double pX,
                                         double pT)
{
    TModelo &m = ConfigEtiqueta;
    QTableWidget &grade = *VpStringGrid;
    for (int k = 1; k <= m_campos.size(); ++k) {
        const TCampo &campo = m_campos.at(k - 1);
        if (!campo.Rotulo.trimmed().isEmpty())
            m.Rotulos[k - 1] = campo.Rotulo;
        bool posicionado = false;
        if (campo.EspSuperior > 0 || k == 1) {
            RvSysConfig.GotoXY(pX, pT + campo.EspSuperior);
            posicionado = true;
        }
        if (m.UsaCodBarra && k == m.CampoUsaCodBarra + 1) {
            RvSysConfig.Negrito(m.NegritoCodBarra);
            RvSysConfig.Italico(m.ItalicoCodBarra);
            RvSysConfig.CodigoBarras(m.Modelo, pX, posicionado ? pT + campo.EspSuperior : pT,
                                     m.AlturaCodBarra, m.LarguraCodBarra,
                                     celula(grade, k, pLinha));
            RvSysConfig.NovaLinha();
            continue;
        }
        RvSysConfig.FonteAtual(u"Monospaced"_s, campo.TamanhoFonte);
        if (!posicionado && !campo.NaoQuebraoLinha)
            RvSysConfig.NovaLinha();
        if (campo.Codificacao.size() == 12)
            defineCelula(grade, k, pLinha, Codifica(celula(grade, k, pLinha), campo.Codificacao));
        RvSysConfig.Negrito(campo.Negrito);
        RvSysConfig.Italico(campo.Italico);
        QString valor = celula(grade, k, pLinha);
        if (!m.UsaCodBarra) {
            double numero = 0;
            if (TFormatoNumero::TryStrToFloat(valor, numero) && valor.size() >= 3
                && valor.at(valor.size() - 3) == u',' && !campo.Mascara.isEmpty())
                valor = TFormatoNumero::FormatFloat(campo.Mascara, numero);
            if (campo.Nome == u"NFSAIDC.QTDVOLUMES"_s)
                valor = QString::number(pCopia) + u'/' + QString::number(pQuantidade);
        }
        const QString textoEtq = m.Rotulos.value(k - 1) + valor.left(qMax(m.TamanhoTexto, 0));
        if (campo.Alinhamento == u"C"_s)
            RvSysConfig.EscreveCentro(pX + m.Largura / 2, textoEtq);
        else if (campo.Alinhamento == u"D"_s)
            RvSysConfig.EscreveDireita(pX + m.Largura - 0.5, textoEtq);
        else
            RvSysConfig.EscreveEsquerda(pX, textoEtq);
    }
}
