#include "catalog/products/ConfPesq.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString sqlConfiguracao = u"Select * From ConfPesquisa Where Tabela = :Tabela"_s;

/// Names like "ALIQICMSREG00 to 03": the prefix with each suffix.
QStringList serie(const QString &pPrefixo, const QStringList &pSufixos)
{
    QStringList nomes;
    for (const QString &sufixo : pSufixos)
        nomes << pPrefixo + sufixo;
    return nomes;
}

/// CODLOCAL comes from COMPPROD or from PRODUTO by PARACAD.LOCALIZAPRODUTOPOREMPRESA: the
/// same name either way.
QStringList colunasProduto(int pContEstoqueLocal)
{
    const QStringList d03 = {u"00"_s, u"01"_s, u"02"_s, u"03"_s};
    const QStringList d13 = {u"1"_s, u"2"_s, u"3"_s};
    const QStringList d14 = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QStringList nomes = {u"CODPROD"_s,     u"ATIVO"_s,      u"REFERENCIA"_s,    u"REFFABRICANTE"_s,
                         u"DESCRICAO"_s,   u"DESCRICAO2"_s, u"DESCRICAO3"_s,    u"CODGRUPO"_s,
                         u"CODSUBGRUPO"_s, u"TIPOPROD"_s,   u"DIASESTMINIMO"_s, u"DIASESTMAXIMO"_s,
                         u"CODCLASFIS"_s,  u"ALIQIPI"_s,    u"ALIQISS"_s};
    nomes << serie(u"ALIQICMSREG"_s, d03) << serie(u"BASEICMSREG"_s, d03)
          << serie(u"CODTRIBUT"_s, d03) << serie(u"MENSAGEM"_s, d03);
    nomes << u"SUBSTRIB"_s << u"LUCROSUBSTRIB"_s << u"COMISSAO"_s << u"EMBALAGEM"_s
          << u"CODFABRIC"_s << u"PESO"_s << u"UNIDADEENT"_s << u"UNIDADESAIDA"_s
          << u"FATORCONVERSAO"_s;
    nomes << serie(u"PR_ULT_ENT"_s, d13) << serie(u"DATA_ULT_ENT"_s, d13)
          << serie(u"QUANT_ULT_ENT"_s, d13) << serie(u"FORNEC_ULT_ENT"_s, d13)
          << serie(u"NOTA_ULT_ENT"_s, d13);
    nomes << u"DVV"_s << u"LUCRO"_s << u"LUCRO2"_s << u"LUCRO3"_s << u"LUCRO4"_s << u"SUGESTAO"_s
          << u"PRECO"_s << u"PRECO2"_s << u"PRECO3"_s << u"PRECO4"_s << u"DESCRICAOPRECO"_s
          << u"DESCRICAOPRECO2"_s << u"DESCRICAOPRECO3"_s << u"DESCRICAOPRECO4"_s
          << serie(u"CAMPOLIVRE"_s, d14);
    nomes << u"PRINCIPALFORNEC"_s << u"CONTROLESERIE"_s << u"CODPRODBAIXA"_s << u"FATORCONVBAIXA"_s
          << u"CODFRETE"_s << u"DT_CADASTRO"_s << u"ITEMPORTARIA790"_s << u"ENVIADO"_s
          << u"PRECODOLAR"_s << u"DATA_ULT_ALTERACAO"_s << u"PRECOPROMO"_s << u"DATAINIPROMO"_s
          << u"DATAFIMPROMO"_s << u"SUBSTRIBSAIDA"_s << u"PERCBASESUBSTRIBSAIDA"_s
          << u"PERCICMSSUBSTRIBSAIDA"_s;
    for (const QString &r : {u"R1"_s, u"R2"_s, u"R3"_s, u"R4"_s})
        nomes << u"SUBSTRIBSAIDA"_s + r << u"PERCBASESUBSTRIBSAIDA"_s + r
              << u"PERCICMSSUBSTRIBSAIDA"_s + r;
    nomes << u"TEMSUBITENS"_s << u"CODSEGMENTOSUBTRIBSAIDA"_s << u"ALIQICMSDIVERSOS"_s
          << u"BASEICMSDIVERSOS"_s << u"CODTRIBUTDIVERSOS"_s << u"TIPODIVERSOS"_s
          << u"MENSAGEMDIVERSOS"_s << u"SEGMENTOICMDIVERSOS"_s << u"ALIQICMSDIVERSOS2"_s
          << u"BASEICMSDIVERSOS2"_s << u"CODTRIBUTDIVERSOS2"_s << u"MENSAGEMDIVERSOS2"_s
          << u"CONTACXA"_s << u"PERCICMMARGEMLUCRO"_s << u"ALIQINTERNAICMLUCRO"_s
          << u"SEGMENTOICMLUCRO"_s << u"CONTROLELOTE"_s << u"GRADE"_s << u"ACEITAPRECOZERO"_s
          << u"VLRCOBRAROPER"_s << u"COMISSAOVLR"_s << u"GARANTIA"_s << u"ALIQICMSPDV"_s
          << u"CUSTODOLAR"_s << u"PRODBALANCA"_s << u"TIPOMEDICAMENTO"_s << u"DESCPERCPADRAO"_s
          << u"LUCROPREVISTO"_s << u"REDUTOR"_s << u"DESCONTOMAXIMO"_s << u"ITEMPORTARIAFORAUF"_s
          << u"OBSERVACAO"_s << u"MULTDIVIDE"_s << u"PRODBLOQUEADO"_s << u"MULTDIVBAIXA"_s
          << u"PERCPERDA"_s;
    // The branch stock
    nomes << u"EMP"_s << u"ESTOQUE"_s << u"PRECOCUSTO"_s << u"PRECOMEDIO"_s << u"ESTMINIMO"_s
          << u"ESTMAXIMO"_s << u"CODGRADE"_s << u"QUANTBLOQUEADA"_s << u"QUANTIDADECOMPRADA"_s
          << u"DISPONIVEL"_s;
    if (pContEstoqueLocal == 0)
        nomes << u"CODLOCAL"_s;
    nomes << u"FABRICANTE"_s << u"GRUPO"_s << u"SUB_GRUPO"_s
          << (pContEstoqueLocal == 1 ? u"LOCAL"_s : u"LOCALIZACAO"_s) << u"FORNECEDOR"_s << u"PR"_s
          << u"DESCGRADE"_s << u"NCM"_s << u"REFFORNEC"_s << u"DESCRICAOFAMILIA"_s << u"CSOSN"_s;
    return nomes;
}

QStringList catalogo(TFbConexao &pConexao, const QString &pTabela)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :PTABELA "
            "ORDER BY RDB$FIELD_POSITION"_s);
    qry.ParamByName(u"PTABELA"_s).AsString(pTabela.trimmed().toUpper());
    qry.Open();
    QStringList colunas;
    for (; !qry.Eof(); qry.Next())
        colunas << qry.Fields(0).AsString().trimmed();
    return colunas;
}

struct TColunaProduto
{
    QString titulo;
    QString companhia;
    bool oculta = false;
    QString tituloCompanhia;
};

const QHash<QString, TColunaProduto> &colunasComboProduto()
{
    static const QHash<QString, TColunaProduto> colunas = {
        {u"CODPROD"_s, {u"PROD"_s, {}, false, {}}},
        {u"ATIVO"_s, {u"AT"_s, {}, false, {}}},
        {u"PRODBLOQUEADO"_s, {u"BL"_s, {}, false, {}}},
        {u"CODGRUPO"_s, {{}, u"GRUPO"_s, false, {}}},
        {u"CODSUBGRUPO"_s, {{}, u"SUB_GRUPO"_s, false, {}}},
        {u"CODLOCAL"_s, {{}, u"LOCALIZACAO"_s, false, {}}},
        {u"CODFABRIC"_s, {{}, u"FABRICANTE"_s, false, {}}},
        {u"PRINCIPALFORNEC"_s, {u"CODFORNEC"_s, u"FORNECEDOR"_s, false, {}}},
        {u"CODCLASFIS"_s, {{}, u"DESCCLASFISCAL"_s, true, u"DESC. CLAS. FISCAL"_s}},
        {u"LUCRO"_s, {u"LUCRO %"_s, {}, false, {}}},
        {u"LUCRO2"_s, {u"LUCRO2 %"_s, {}, false, {}}},
        {u"LUCRO3"_s, {u"LUCRO3 %"_s, {}, false, {}}},
        {u"LUCRO4"_s, {u"LUCRO4 %"_s, {}, false, {}}},
    };
    return colunas;
}

QString juntaCampos(const QStringList &pNomes)
{
    QString campos;
    for (const QString &nome : pNomes)
        campos += nome + u'#';
    return campos;
}

} // namespace

namespace ConfPesq {

QStringList NomesConfigurados(const QString &pCampos)
{
    QString campos = pCampos.toUpper();
    if (campos.trimmed().isEmpty())
        return {};
    if (!campos.endsWith(u'#'))
        campos += u'#';
    QStringList nomes = campos.split(u'#');
    nomes.removeLast();
    for (QString &nome : nomes)
        nome = nome.trimmed();
    return nomes;
}

QStringList ColunasDisponiveis(TFbConexao &pConexao, const QString &pTabela)
{
    const QString tabela = pTabela.trimmed().toUpper();
    if (tabela.contains(u"PRODUTO"_s)) {
        TParametrosBO parametros(pConexao);
        return colunasProduto(parametros.ParaTlm().Contestoquelocal);
    }
    if (tabela == u"CLIENTE"_s || tabela == u"COMBOCLIENTE"_s)
        return catalogo(pConexao, u"CLIENTE"_s) << u"CIDADE"_s;
    if (tabela.contains(u"MATERIAIS"_s))
        return catalogo(pConexao, u"MATERIAIS"_s)
               << u"ESTOQUE"_s << u"PRECOCUSTO"_s << u"QUANTBLOQUEADA"_s << u"PRECOMEDIO"_s
               << u"DESCGRUPO"_s;
    if (tabela.contains(u"COMBOFORNECE"_s))
        return {u"NOME"_s,        u"NOMEFANTASIA"_s, u"BAIRRO"_s,  u"CEP"_s,     u"CAMPOLIVRE1"_s,
                u"CAMPOLIVRE2"_s, u"CGCCPF"_s,       u"CONTACX"_s, u"CONTATO"_s, u"CTCTBRED"_s,
                u"ENDERECO"_s,    u"ESTADO"_s,       u"FAX"_s,     u"FONE"_s,    u"INSCEST"_s,
                u"PESSOA_FJ"_s,   u"HOMEPAGE"_s,     u"EMAIL"_s,   u"ATIVO"_s,   u"CODCLIENTE"_s,
                u"CELULAR"_s,     u"CIDADE"_s,       u"DESCTIPO"_s};
    return catalogo(pConexao, QString(tabela).remove(u"COMBO"_s));
}

void ConfiguraColunasPesquisa(TQueryBdeDbExpress &pConfiguracao, const QString &pTabela,
                              TDBGrid &pGrade)
{
    const QString tabela = pTabela.trimmed().toUpper();
    QStringList disponiveis;
    try {
        pConfiguracao.Close();
        pConfiguracao.SQL(sqlConfiguracao);
        pConfiguracao.ParamByName(u"TABELA"_s).AsString(tabela);
        pConfiguracao.Open();
        disponiveis = ColunasDisponiveis(pConfiguracao.Conexao(), tabela);
    } catch (const EBase &e) {
        // The grid keeps the columns it has; the search still works without a configuration.
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
        return;
    }
    const QStringList nomes = NomesConfigurados(
        pConfiguracao.IsEmpty() ? QString() : pConfiguracao.FieldByName(u"CAMPOS"_s).AsString());
    const bool produto = tabela == u"COMBOPRODUTO"_s;
    pGrade.ClearColumns();
    for (const QString &nome : nomes) {
        if (!disponiveis.contains(nome))
            continue; // an unknown name shows nothing rather than failing the search
        const auto coluna = colunasComboProduto().constFind(nome);
        if (!produto || coluna == colunasComboProduto().cend()) {
            pGrade.AddColumn(nome);
            continue;
        }
        const TColumn &adicionada = pGrade.AddColumn(nome, coluna->titulo);
        if (coluna->oculta)
            pGrade.setColumnHidden(adicionada.Index(), true);
        if (!coluna->companhia.isEmpty())
            pGrade.AddColumn(coluna->companhia, coluna->tituloCompanhia);
    }
}

void AplicaDecimaisColunas(TDBGrid &pGrade, int pDecimais)
{
    TClientDataSet *dados = pGrade.DataSet();
    if (!dados)
        return;
    const QString mascara = u"##0."_s + QString(qMax(pDecimais, 0), u'0');
    for (int i = 0; i < dados->FieldCount(); ++i) {
        if (dados->FieldType(i) != QMetaType::Double)
            continue;
        const TField campo = dados->Fields(i);
        campo.setEditMask(mascara);
        campo.setOnGetText([](const QVariant &pValor, const QString &pMascara) {
            return funcoes::Pesquisa.FormataDecimalPesquisa(pValor.toDouble(), pMascara);
        });
    }
}

void AjustaLarguraColunasData(TDBGrid &pGrade)
{
    TClientDataSet *dados = pGrade.DataSet();
    if (!dados)
        return;
    const int largura = pGrade.fontMetrics().horizontalAdvance(u" 99/99/9999 "_s);
    for (int c = 0; c < pGrade.ColumnCount(); ++c) {
        const std::optional<TField> campo = pGrade.Columns(c).Field();
        if (!campo)
            continue;
        const QMetaType::Type tipo = dados->FieldType(campo->Index());
        if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime || tipo == QMetaType::QTime)
            pGrade.setColumnWidth(c, largura);
    }
}

void AjustaTitulosCamposLivres(TDBGrid &pGrade, const TQueryBdeDbExpress &pParametros,
                               const QString &pSufixo)
{
    for (int c = 0; c < pGrade.ColumnCount(); ++c) {
        TColumn &coluna = pGrade.Columns(c);
        const QString nome = coluna.FieldName.toUpper();
        if (!nome.contains(u"CAMPOLIVRE"_s))
            continue;
        const std::optional<TFbCampo> titulo =
            pParametros.FindField(u"CampoLivre"_s + pSufixo + nome.mid(10, 2));
        if (titulo)
            coluna.Title = titulo->AsString();
    }
    pGrade.viewport()->update();
}

} // namespace ConfPesq

// --- the window ---

TFConfPesq::TFConfPesq(TFbConexao &pConexao, const QString &pTabela, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
    , vTabela(pTabela.trimmed().toUpper())
{
    setObjectName(u"FConfPesq"_s);
    setWindowTitle(u"Configuração de Pesquisa"_s);
    auto *principal = new QVBoxLayout(this);
    lbTabela = new QLabel(u"Tabela........: "_s + vTabela, this);
    lbTabela->setObjectName(u"lbTabela"_s);
    principal->addWidget(lbTabela);
    lbAviso = new QLabel(this);
    lbAviso->setObjectName(u"lbAviso"_s);
    lbAviso->hide();
    principal->addWidget(lbAviso);

    auto *listas = new QGridLayout;
    listas->addWidget(new QLabel(u"Campos da Tabela"_s, this), 0, 0);
    listas->addWidget(new QLabel(u"Campos Selecionados"_s, this), 0, 2);
    ListaCamposTabela = new QListWidget(this);
    ListaCamposTabela->setObjectName(u"ListaCamposTabela"_s);
    ListaCamposSelecionados = new QListWidget(this);
    ListaCamposSelecionados->setObjectName(u"ListaCamposSelecionados"_s);
    listas->addWidget(ListaCamposTabela, 1, 0);
    listas->addWidget(ListaCamposSelecionados, 1, 2);
    auto *botoes = new QVBoxLayout;
    const auto botao = [&](QPushButton *&pBotao, const QString &pNome, const QString &pTexto) {
        pBotao = new QPushButton(pTexto, this);
        pBotao->setObjectName(pNome);
        pBotao->setAutoDefault(false);
        botoes->addWidget(pBotao);
    };
    botao(Lancar, u"Lancar"_s, u">"_s);
    botao(LancarTodos, u"LancarTodos"_s, u">>"_s);
    botao(Voltar, u"Voltar"_s, u"<"_s);
    botao(VoltarTodos, u"VoltarTodos"_s, u"<<"_s);
    botao(Subir, u"Subir"_s, u"Subir"_s);
    botao(Descer, u"Descer"_s, u"Descer"_s);
    listas->addLayout(botoes, 1, 1);
    principal->addLayout(listas);

    auto *ordem = new QGroupBox(u"Campos em ordem"_s, this);
    auto *ordemLayout = new QHBoxLayout(ordem);
    rbAlfabetica = new QRadioButton(u"alfabetica"_s, ordem);
    rbAlfabetica->setObjectName(u"rbAlfabetica"_s);
    rbCriacao = new QRadioButton(u"de criação"_s, ordem);
    rbCriacao->setObjectName(u"rbCriacao"_s);
    rbCriacao->setChecked(true);
    ordemLayout->addWidget(rbAlfabetica);
    ordemLayout->addWidget(rbCriacao);
    principal->addWidget(ordem);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(u"Decimais nos campos de valor"_s, this));
    edDecimais = new QSpinBox(this);
    edDecimais->setObjectName(u"edDecimais"_s);
    edDecimais->setRange(0, 10);
    rodape->addWidget(edDecimais);
    ckSomenteFilialAtiva = new QCheckBox(u"Mostrar Produtos Somente da Filial Ativa"_s, this);
    ckSomenteFilialAtiva->setObjectName(u"ckSomenteFilialAtiva"_s);
    ckSomenteFilialAtiva->hide();
    rodape->addWidget(ckSomenteFilialAtiva);
    Ok = new QPushButton(u"&Ok"_s, this);
    Ok->setObjectName(u"Ok"_s);
    Ok->setAutoDefault(false);
    Sair = new QPushButton(u"&Sair"_s, this);
    Sair->setObjectName(u"Sair"_s);
    Sair->setAutoDefault(false);
    rodape->addWidget(Ok);
    rodape->addWidget(Sair);
    principal->addLayout(rodape);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    principal->addWidget(StatusBar);
    Tempo = new QTimer(this);
    Tempo->setInterval(150);

    const auto guarda = [this](auto pAcao) { return [this, pAcao] { protegido(this, pAcao); }; };
    connect(Lancar, &QPushButton::clicked, this,
            guarda([this] { PIncluiCampo(ListaCamposTabela->currentRow()); }));
    connect(Voltar, &QPushButton::clicked, this,
            guarda([this] { PVoltaCampo(ListaCamposSelecionados->currentRow()); }));
    connect(LancarTodos, &QPushButton::clicked, this, guarda([this] { PIncluiTodos(); }));
    connect(VoltarTodos, &QPushButton::clicked, this, guarda([this] { PVoltaTodos(); }));
    connect(Subir, &QPushButton::clicked, this, guarda([this] { SubirClick(); }));
    connect(Descer, &QPushButton::clicked, this, guarda([this] { DescerClick(); }));
    connect(Ok, &QPushButton::clicked, this, guarda([this] { OkClick(); }));
    connect(Sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListaCamposTabela, &QListWidget::itemDoubleClicked, this,
            guarda([this] { PIncluiCampo(ListaCamposTabela->currentRow()); }));
    connect(ListaCamposSelecionados, &QListWidget::itemDoubleClicked, this,
            guarda([this] { PVoltaCampo(ListaCamposSelecionados->currentRow()); }));
    connect(rbAlfabetica, &QRadioButton::toggled, this, guarda([this] { PMontaListaTabela(); }));
    connect(Tempo, &QTimer::timeout, this, [this] { TempoTimer(); });
    ListaCamposTabela->installEventFilter(this);
    ListaCamposSelecionados->installEventFilter(this);
}

void TFConfPesq::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    if (vCriado)
        return;
    vCriado = true;
    protegido(this, [this] { FormCreate(); });
}

void TFConfPesq::abreConfiguracao()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sqlConfiguracao);
    qry.ParamByName(u"TABELA"_s).AsString(vTabela);
    qry.Open();
    vTemDecimais = qry.FindField(u"DECIMAIS"_s).has_value();
    if (qry.IsEmpty()) {
        TQueryBdeDbExpress insere(vConexao);
        insere.SQL(u"Insert Into ConfPesquisa (Tabela) Values (:PTABELA)"_s);
        insere.ParamByName(u"PTABELA"_s).AsString(vTabela);
        TEscopoTransacao transacao(vConexao);
        insere.ExecSql();
        transacao.Confirma();
        vCampos.clear();
        edDecimais->setValue(0);
        ckSomenteFilialAtiva->setChecked(false);
        return;
    }
    vCampos = qry.FieldByName(u"CAMPOS"_s).AsString();
    edDecimais->setValue(vTemDecimais ? qry.FieldByName(u"DECIMAIS"_s).AsInteger() : 0);
    const std::optional<TFbCampo> somente = qry.FindField(u"SOMENTEFILIALATIVA"_s);
    ckSomenteFilialAtiva->setChecked(somente && somente->AsString().trimmed() == u"S"_s);
}

void TFConfPesq::FormCreate()
{
    // Older databases lack the table or its decimals column.
    try {
        TQueryBdeDbExpress sonda(vConexao);
        sonda.SQL(u"Select First 1 * From ConfPesquisa"_s);
        sonda.Open();
        if (!sonda.FindField(u"DECIMAIS"_s)) {
            TQueryBdeDbExpress ddl(vConexao);
            ddl.SQL(u"ALTER TABLE CONFPESQUISA ADD DECIMAIS INTEGER"_s);
            ddl.ExecSql();
            TMessageUtil::Informacao(u"Atenção: a sua tabela de configurações foi atualizada\r\n"
                                     "Após terminar a operação reinicie o sistema para salvar as "
                                     "atualizações."_s);
        }
    } catch (const EBancoDados &e) {
        if (!e.Message().toUpper().contains(u"TABLE UNKNOWN"_s))
            throw;
        TQueryBdeDbExpress ddl(vConexao);
        ddl.SQL(u"CREATE TABLE CONFPESQUISA (TABELA CHAR(15) NOT NULL,CAMPOS BLOB sub_type 1 "
                "segment size 80,DECIMAIS INTEGER,CONSTRAINT PK_CONFPESQUISA PRIMARY KEY "
                "(TABELA))"_s);
        ddl.ExecSql();
    }
    abreConfiguracao();
    const bool filial = vTabela == u"COMBOPRODUTO"_s
                        && TParametrosBO(vConexao).ParaCad().Codempresaprod.trimmed() == u"S"_s;
    ckSomenteFilialAtiva->setVisible(filial);
    if (!filial)
        ckSomenteFilialAtiva->setChecked(false);
    if (vTabela.contains(u"PRODUTO"_s)) {
        lbAviso->setText(u"Atenção: Ao incluir campos que fazem integração com outras tabelas "
                         "(Ex: Código do Grupo) o sistema irá mostrar o código e a descrição ou "
                         "nome do registro da outra tabela."_s);
        lbAviso->show();
        Tempo->start();
    }
    PMontaListaSelecionados();
    PMontaListaTabela();
    StatusBar->showMessage(u"P/ Incluir o campo tecle <ENTER> ou dê um duplo Click c/ mouse"_s);
    ListaCamposTabela->setFocus();
    ListaCamposTabelaEnter();
}

void TFConfPesq::PAcertaCampoLocalizacao(TFbConexao &pConexao, const QString &pTabela)
{
    PAcertaCampoLocalizacao(pConexao, pTabela,
                            TParametrosBO(pConexao).ParaTlm().Contestoquelocal);
}

void TFConfPesq::PAcertaCampoLocalizacao(TFbConexao &pConexao, const QString &pTabela,
                                         int pContEstoqueLocal)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(sqlConfiguracao);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.trimmed().toUpper());
    qry.Open();
    if (qry.IsEmpty())
        return;
    QStringList nomes = ConfPesq::NomesConfigurados(qry.FieldByName(u"CAMPOS"_s).AsString());
    const int contEstoqueLocal = pContEstoqueLocal;
    const qsizetype localizacao = nomes.indexOf(u"LOCALIZACAO"_s);
    const qsizetype local = nomes.indexOf(u"LOCAL"_s);
    if (localizacao < 0 && local >= 0 && contEstoqueLocal == 0)
        nomes[local] = u"LOCALIZACAO"_s;
    else if (localizacao >= 0 && contEstoqueLocal > 0)
        nomes[localizacao] = u"LOCAL"_s;
    else
        return;
    TQueryBdeDbExpress grava(pConexao);
    grava.SQL(u"Update ConfPesquisa Set ConfPesquisa.Campos = :PMCamposConfPesquisa Where "
              "Tabela = :PTABELA"_s);
    grava.ParamByName(u"PMCamposConfPesquisa"_s).AsMemo(juntaCampos(nomes));
    grava.ParamByName(u"PTABELA"_s).AsString(pTabela.trimmed().toUpper());
    TEscopoTransacao transacao(pConexao);
    grava.ExecSql();
    transacao.Confirma();
}

QStringList TFConfPesq::colunasDaFonte()
{
    QStringList colunas;
    for (const QString &nome : ConfPesq::ColunasDisponiveis(vConexao, vTabela))
        if (!colunas.contains(nome.toUpper()))
            colunas << nome.toUpper();
    return colunas;
}

void TFConfPesq::PMontaListaSelecionados()
{
    PAcertaCampoLocalizacao(vConexao, vTabela);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sqlConfiguracao);
    qry.ParamByName(u"TABELA"_s).AsString(vTabela);
    qry.Open();
    vSelecionados = ConfPesq::NomesConfigurados(
        qry.IsEmpty() ? QString() : qry.FieldByName(u"CAMPOS"_s).AsString());
    ListaCamposSelecionados->clear();
    ListaCamposSelecionados->addItems(vSelecionados);
}

void TFConfPesq::PMontaListaTabela()
{
    QStringList disponiveis;
    for (const QString &nome : colunasDaFonte())
        if (!vSelecionados.contains(nome))
            disponiveis << nome;
    if (rbAlfabetica->isChecked())
        disponiveis.sort();
    ListaCamposTabela->clear();
    ListaCamposTabela->addItems(disponiveis);
}

void TFConfPesq::PIncluiCampo(int VPPosicao)
{
    if (ListaCamposTabela->count() == 0)
        return;
    const int posicao = VPPosicao < 0 ? 0 : VPPosicao;
    if (posicao >= ListaCamposTabela->count())
        return;
    const QString nome = ListaCamposTabela->item(posicao)->text();
    delete ListaCamposTabela->takeItem(posicao);
    vSelecionados << nome;
    ListaCamposSelecionados->addItem(nome);
    if (ListaCamposTabela->count() > 0)
        ListaCamposTabela->setCurrentRow(qMin(posicao, ListaCamposTabela->count() - 1));
}

void TFConfPesq::PVoltaCampo(int VPPosicao)
{
    if (ListaCamposSelecionados->count() == 0)
        return;
    const int posicao = VPPosicao < 0 ? 0 : VPPosicao;
    if (posicao >= ListaCamposSelecionados->count())
        return;
    vSelecionados.removeAt(posicao);
    delete ListaCamposSelecionados->takeItem(posicao);
    PMontaListaTabela();
    if (ListaCamposSelecionados->count() > 0)
        ListaCamposSelecionados->setCurrentRow(qMin(posicao, ListaCamposSelecionados->count() - 1));
}

void TFConfPesq::PIncluiTodos()
{
    while (ListaCamposTabela->count() > 0) {
        const QString nome = ListaCamposTabela->item(0)->text();
        delete ListaCamposTabela->takeItem(0);
        vSelecionados << nome;
        ListaCamposSelecionados->addItem(nome);
    }
}

void TFConfPesq::PVoltaTodos()
{
    vSelecionados.clear();
    ListaCamposSelecionados->clear();
    PMontaListaTabela();
}

void TFConfPesq::SubirClick()
{
    const int linha = ListaCamposSelecionados->currentRow();
    if (linha <= 0)
        return;
    vSelecionados.swapItemsAt(linha, linha - 1);
    ListaCamposSelecionados->insertItem(linha - 1, ListaCamposSelecionados->takeItem(linha));
    ListaCamposSelecionados->setCurrentRow(linha - 1);
}

void TFConfPesq::DescerClick()
{
    const int linha = ListaCamposSelecionados->currentRow();
    if (linha < 0 || linha >= ListaCamposSelecionados->count() - 1)
        return;
    vSelecionados.swapItemsAt(linha, linha + 1);
    ListaCamposSelecionados->insertItem(linha + 1, ListaCamposSelecionados->takeItem(linha));
    ListaCamposSelecionados->setCurrentRow(linha + 1);
}

void TFConfPesq::OkClick()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(vTemDecimais ? u"Update ConfPesquisa Set Campos = :PCAMPOS, SomenteFilialAtiva = "
                           ":PSOMENTE, Decimais = :PDECIMAIS Where Tabela = :PTABELA"_s
                         : u"Update ConfPesquisa Set Campos = :PCAMPOS, SomenteFilialAtiva = "
                           ":PSOMENTE Where Tabela = :PTABELA"_s);
    qry.ParamByName(u"PCAMPOS"_s).AsMemo(juntaCampos(vSelecionados));
    qry.ParamByName(u"PSOMENTE"_s).AsString(ckSomenteFilialAtiva->isChecked() ? u"S"_s : u"N"_s);
    if (vTemDecimais)
        qry.ParamByName(u"PDECIMAIS"_s).AsInteger(edDecimais->value());
    qry.ParamByName(u"PTABELA"_s).AsString(vTabela);
    TEscopoTransacao transacao(vConexao);
    qry.ExecSql();
    transacao.Confirma();
    Sair->setFocus();
}

void TFConfPesq::ListaCamposTabelaEnter()
{
    LancarTodos->setEnabled(true);
    Lancar->setEnabled(true);
    VoltarTodos->setEnabled(false);
    Voltar->setEnabled(false);
    Subir->setEnabled(false);
    Descer->setEnabled(false);
    StatusBar->showMessage(u"P/ Incluir o campo tecle <ENTER> ou dê um duplo Click c/ mouse"_s);
}

void TFConfPesq::ListaCamposSelecionadosEnter()
{
    LancarTodos->setEnabled(false);
    Lancar->setEnabled(false);
    VoltarTodos->setEnabled(true);
    Voltar->setEnabled(true);
    Subir->setEnabled(true);
    Descer->setEnabled(true);
    StatusBar->showMessage(u"P/ Retirar o campo tecle <ENTER> ou dê um duplo Click c/ mouse"_s);
}

void TFConfPesq::TempoTimer()
{
    const QString texto = lbAviso->text();
    if (!texto.isEmpty())
        lbAviso->setText(texto.mid(1) + texto.left(1));
}

bool TFConfPesq::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    const bool tabela = pObjeto == ListaCamposTabela;
    if (pEvento->type() == QEvent::FocusIn) {
        tabela ? ListaCamposTabelaEnter() : ListaCamposSelecionadosEnter();
    } else if (pEvento->type() == QEvent::FocusOut) {
        StatusBar->clearMessage();
    } else if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter
            || (!tabela && tecla == Qt::Key_Delete)) {
            protegido(this, [this, tabela] {
                tabela ? PIncluiCampo(ListaCamposTabela->currentRow())
                       : PVoltaCampo(ListaCamposSelecionados->currentRow());
            });
            return true;
        }
        if (tabela && tecla == Qt::Key_Right) {
            ListaCamposSelecionados->setFocus();
            return true;
        }
        if (!tabela && tecla == Qt::Key_Left) {
            ListaCamposTabela->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
